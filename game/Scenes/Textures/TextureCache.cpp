#include "game/Scenes/Textures/TextureCache.h"

#include <filesystem>
#include <system_error>

#include "engine/Core/Log.h"

namespace fs = std::filesystem;

std::string TextureCache::FileName(const TextureGenerator& generator, int size, uint32_t seed) {
    return generator.Name() + "-v" + std::to_string(generator.Version()) + "-" + std::to_string(size) + "-s" +
           std::to_string(seed) + ".png";
}

std::string TextureCache::PathOf(const TextureGenerator& generator, int size, uint32_t seed) const {
    return (fs::path(folder) / FileName(generator, size, seed)).string();
}

engine::Bitmap TextureCache::Get(const TextureGenerator& generator, int size, uint32_t seed) const {
    if (folder.empty()) return generator.Generate(size, seed);
    const std::string path = PathOf(generator, size, seed);
    engine::Bitmap image;
    if (Load(path, size, image)) return image;
    image = generator.Generate(size, seed);
    Store(path, image);
    return image;
}

bool TextureCache::Load(const std::string& path, int size, engine::Bitmap& image) const {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        engine::Log::Info("TEXTURES: no " + path + " yet; painting it");
        return false;
    }
    std::string message;
    if (!engine::ReadPng(path, image, &message)) {
        engine::Log::Warning("TEXTURES: " + message + "; painting it again");
        return false;
    }
    if (image.width != size || image.height != size) {
        engine::Log::Warning("TEXTURES: " + path + " is " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                             ", not " + std::to_string(size) + "x" + std::to_string(size) + "; painting it again");
        return false;
    }
    return true;
}

void TextureCache::Store(const std::string& path, const engine::Bitmap& image) const {
    std::error_code error;
    fs::create_directories(folder, error);
    std::string message;
    // Written aside and moved in whole, so an interrupted write never leaves half a file under the
    // name. The texture is still in memory: a cache that cannot be written only costs the next start-up.
    const std::string partial = path + ".part";
    if (!engine::WritePng(partial, image, &message)) {
        engine::Log::Warning("TEXTURES: " + message);
        return;
    }
    fs::rename(partial, path, error);
    if (error) {
        engine::Log::Warning("TEXTURES: cannot move " + partial + " to " + path + ": " + error.message());
        fs::remove(partial, error);
    }
}
