#pragma once
// GlyphAtlas: the glyphs of one font at one pixel size, packed as one sheet into a page of the
// shared atlas, so text of every size and the UI's sprites draw from the same texture.
// Fonts build atlases (see Font::Atlas); this type only holds and looks up the result.
#include <memory>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/Render/AtlasRegion.h"
#include "engine/Render/Texture2D.h"

namespace engine {

struct Glyph {
    float advance = 0;                       // pen move in pixels
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;    // box relative to the pen on the baseline, y down
    glm::vec2 uv0{0.0f}, uv1{0.0f};          // in the atlas page, v down
    bool Visible() const { return x1 > x0 && y1 > y0; }
};

class GlyphAtlas {
public:
    GlyphAtlas(int pixelSize, float ascent, float descent, float lineGap, std::shared_ptr<AtlasRegion> sheet,
               std::unordered_map<char32_t, Glyph> glyphs);

    int PixelSize() const { return pixelSize; }
    float Ascent() const { return ascent; }    // pixels above the baseline
    float Descent() const { return descent; }  // pixels below the baseline, positive
    float LineHeight() const { return ascent + descent + lineGap; }
    const std::shared_ptr<Texture2D>& GetTexture() const;  // the page holding the sheet

    const Glyph* Find(char32_t code) const;  // null when the atlas lacks it
    const Glyph& Get(char32_t code) const;   // falls back to '?', then to an empty glyph
    size_t GlyphCount() const { return glyphs.size(); }

private:
    int pixelSize;
    float ascent, descent, lineGap;
    std::shared_ptr<AtlasRegion> sheet;
    std::unordered_map<char32_t, Glyph> glyphs;
    Glyph empty;
};

}  // namespace engine
