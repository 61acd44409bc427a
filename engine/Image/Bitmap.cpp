#include "engine/Image/Bitmap.h"

#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine {

bool Bitmap::IsSingleColor() const {
    if (rgba.size() < 8) return true;
    for (size_t i = 4; i + 3 < rgba.size(); i += 4)
        if (std::memcmp(&rgba[i], &rgba[0], 4) != 0) return false;
    return true;
}

bool WritePng(const std::string& path, const Bitmap& image, std::string* error) {
    if (!image.IsValid()) {
        if (error) *error = "IMAGE: cannot write " + path + ": the image is empty or its pixel count is wrong";
        return false;
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        if (error) *error = "IMAGE: cannot write " + path + " (is the folder there and writable?)";
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Bitmap& image, std::string* error) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        if (error) *error = "IMAGE: cannot read " + path + ": " + stbi_failure_reason();
        return false;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine
