#pragma once
// Bitmap: RGBA8 pixels in memory, rows top to bottom; PNG files for screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    bool IsValid() const { return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * height * 4; }
    bool IsSingleColor() const;  // every pixel the same (also true for an empty image)
};

// Writes a PNG; false with a message in *error when the image is invalid or the file cannot be written.
bool WritePng(const std::string& path, const Bitmap& image, std::string* error = nullptr);
// Reads a PNG as RGBA8; false with a message when the file is missing or not an image.
bool ReadPng(const std::string& path, Bitmap& image, std::string* error = nullptr);

}  // namespace engine
