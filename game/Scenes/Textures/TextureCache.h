#pragma once
// TextureCache: generated textures kept as files in a folder, one file per generator name,
// version, size and seed, so start-up reads instead of painting. A file is the raw pixels behind
// a short header: compressing them would cost the first start more than painting does. A
// missing, unreadable or wrong file is painted again (with a log line) and rewritten; with no
// folder it only paints.
#include <cstdint>
#include <string>

#include "engine/Image/Bitmap.h"
#include "game/Scenes/Textures/TextureGenerator.h"

class TextureCache {
public:
    explicit TextureCache(std::string folder) : folder(std::move(folder)) {}

    engine::Bitmap Get(const TextureGenerator& generator, int size, uint32_t seed) const;

    static std::string FileName(const TextureGenerator& generator, int size, uint32_t seed);
    std::string PathOf(const TextureGenerator& generator, int size, uint32_t seed) const;

    // The file form: "RGBA", width and height as 32-bit little-endian numbers, then the pixels.
    static bool WriteFile(const std::string& path, const engine::Bitmap& image, std::string* error = nullptr);
    static bool ReadFile(const std::string& path, engine::Bitmap& image, std::string* error = nullptr);

private:
    bool Load(const std::string& path, int size, engine::Bitmap& image) const;
    void Store(const std::string& path, const engine::Bitmap& image) const;

    std::string folder;
};
