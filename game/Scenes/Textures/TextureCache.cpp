#include "game/Scenes/Textures/TextureCache.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 4> Magic = {'R', 'G', 'B', 'A'};
constexpr size_t HeaderSize = 12;
constexpr uint32_t LargestSide = 16384;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void PutU32(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[i]) << (8 * i);
    return v;
}

}  // namespace

bool TextureCache::WriteFile(const std::string& path, const engine::Bitmap& image, std::string* error) {
    if (!image.IsValid()) {
        if (error) *error = "cannot write " + path + ": the image is empty or its pixel count is wrong";
        return false;
    }
    std::array<char, HeaderSize> header{};
    auto* bytes = reinterpret_cast<uint8_t*>(header.data());
    std::copy(Magic.begin(), Magic.end(), header.begin());
    PutU32(bytes + 4, static_cast<uint32_t>(image.width));
    PutU32(bytes + 8, static_cast<uint32_t>(image.height));
    const std::string_view pixels(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    // Written aside and moved in whole, never through a link: an interrupted write leaves no half
    // file under the name, and a planted link is replaced rather than followed.
    std::string cause;
    if (engine::AtomicFile::WriteVia(path, path + ".part", {std::string_view(header.data(), header.size()), pixels}, &cause))
        return true;
    if (error) *error = path + " is not kept (" + cause + ")";
    return false;
}

bool TextureCache::ReadFile(const std::string& path, engine::Bitmap& image, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "cannot read " + path + ": " + why;
        return false;
    };
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return fail("it cannot be opened");
    uint8_t header[HeaderSize];
    if (std::fread(header, 1, HeaderSize, f.get()) != HeaderSize || !std::equal(Magic.begin(), Magic.end(), header))
        return fail("it is not a texture file");
    const uint32_t width = GetU32(header + 4), height = GetU32(header + 8);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) return fail("its size is out of range");
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    if (std::fread(pixels.data(), 1, pixels.size(), f.get()) != pixels.size()) return fail("it is cut short");
    if (std::fgetc(f.get()) != EOF) return fail("it is longer than its size says");
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba = std::move(pixels);
    return true;
}

std::string TextureCache::FileName(const TextureGenerator& generator, int size, uint32_t seed) {
    return generator.Name() + "-v" + std::to_string(generator.Version()) + "-" + std::to_string(size) + "-s" +
           std::to_string(seed) + ".rgba";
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
    if (!ReadFile(path, image, &message)) {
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
    // The texture is still in memory: a cache that cannot be written only costs the next start-up.
    std::string message;
    if (!WriteFile(path, image, &message)) engine::Log::Warning("TEXTURES: " + message);
}
