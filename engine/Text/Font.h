#pragma once
// Font: a TrueType font file in memory, with one glyph atlas per pixel size, built on first use.
// Atlases hold ASCII, Latin-1 (German umlauts and sharp s among them) and common punctuation
// such as the euro sign, dashes and typographic quotes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Text/GlyphAtlas.h"

namespace engine {

class Font {
public:
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 256;

    // Null with a message in *error when the file is missing or not a TrueType font.
    static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<Font> FromBytes(std::vector<unsigned char> bytes, std::string name,
                                           std::string* error = nullptr);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }
    const GlyphAtlas& Atlas(int pixelSize);  // size clamped to 1..256
    size_t AtlasCount() const { return atlases.size(); }

private:
    struct Face;
    Font(std::string name, std::unique_ptr<Face> face);
    std::unique_ptr<GlyphAtlas> Build(int pixelSize) const;

    std::string name;
    std::unique_ptr<Face> face;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases;
};

}  // namespace engine
