#pragma once
// TextureCache: generated textures kept as PNG files in a folder, one file per generator name,
// version, size and seed, so start-up reads instead of painting. A missing, unreadable or wrong
// file is painted again (with a log line) and rewritten; with no folder it only paints.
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

private:
    bool Load(const std::string& path, int size, engine::Bitmap& image) const;
    void Store(const std::string& path, const engine::Bitmap& image) const;

    std::string folder;
};
