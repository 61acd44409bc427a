/*
 * Holds a finished glyph table and answers lookups by code point, leaving all building to the
 * caller.
 */
#include "engine/Text/GlyphAtlas.h"

namespace engine {

GlyphAtlas::GlyphAtlas(int pixelSize, float ascent, float descent, float lineGap, std::shared_ptr<AtlasRegion> sheet,
                       std::unordered_map<char32_t, Glyph> glyphs)
    : pixelSize(pixelSize),
      ascent(ascent),
      descent(descent),
      lineGap(lineGap),
      sheet(std::move(sheet)),
      glyphs(std::move(glyphs)) {}

const std::shared_ptr<Texture2D>& GlyphAtlas::GetTexture() const { return sheet->GetTexture(); }

const Glyph* GlyphAtlas::Find(char32_t code) const {
    auto it = glyphs.find(code);
    return it == glyphs.end() ? nullptr : &it->second;
}

// The result refers into the table or to the member empty, so it is valid only while this atlas
// lives.
const Glyph& GlyphAtlas::Get(char32_t code) const {
    if (const Glyph* glyph = Find(code)) return *glyph;
    if (const Glyph* question = Find(U'?')) return *question;
    return empty;
}

}  // namespace engine
