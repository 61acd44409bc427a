#pragma once
// Text layout: styled text placed as glyph quads in a pixel rectangle.
//
// Lines break at spaces when a word would pass the rectangle's width (a word longer than a whole
// line breaks between letters) and at '\n'. Each line is as tall as the tallest size on it
// times the line spacing. Headless and windowed builds share this code, so tests see the same
// positions the screen shows.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Render/DrawList.h"
#include "engine/Text/Font.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextSettings {
    int fontSize = 14;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         // off: lines only break at '\n'
    bool richText = true;     // off: tags are plain text
    float lineSpacing = 1.0f;
};

struct TextGlyph {
    char32_t code = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels
    glm::vec2 uv0{0.0f}, uv1{0.0f};
    Color color;
    int size = 0;
    int line = 0;
    std::shared_ptr<const Texture2D> texture;  // the atlas of the glyph's size
};

struct TextLine {
    float width = 0;   // without trailing spaces
    float height = 0;
    float top = 0;     // relative to the text's top
    int glyphCount = 0;  // characters on the line, spaces included
};

struct TextLayoutResult {
    std::vector<TextGlyph> glyphs;  // visible glyphs only
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

class TextLayout {
public:
    static TextLayoutResult Layout(Font& font, std::string_view text, const TextSettings& settings, const PixelRect& rect);
    static float PreferredHeight(Font& font, std::string_view text, const TextSettings& settings, float width);
    static float PreferredWidth(Font& font, std::string_view text, const TextSettings& settings);  // unwrapped
    // Appends the glyphs as UI quads (isText set), clipped to *clip when given.
    static void AppendQuads(const TextLayoutResult& layout, std::vector<UiQuad>& out, const PixelRect* clip = nullptr,
                            float alpha = 1.0f);
};

}  // namespace engine
