/*
 * Breaks styled characters into lines, measures them, then places the visible glyphs in a
 * rectangle. Layout does this in two passes, since vertical alignment needs the total height
 * before the first glyph can be placed. PreferredWidth and PreferredHeight run the same Layout and
 * return its totals, so measuring and drawing agree. AppendQuads turns a finished layout into UI
 * quads and needs no font.
 */
#include "engine/Text/TextLayout.h"

#include <cmath>

#include "engine/Text/RichText.h"

namespace engine {
namespace {

// Borrows pointers into the font's atlases. The font holds each atlas by unique_ptr, so adding
// another size does not move the ones already in use.
struct Item {
    StyledChar ch;
    const GlyphAtlas* atlas;
    const Glyph* glyph;
};

using Line = std::vector<Item>;

// Slack for rounding in summed advances, so a line that exactly fills the width does not wrap.
constexpr float kEpsilon = 0.001f;

float WidthOf(const Line& line) {
    size_t end = line.size();
    while (end > 0 && line[end - 1].ch.code == U' ') --end;  // trailing spaces do not count
    float width = 0;
    for (size_t i = 0; i < end; ++i) width += line[i].glyph->advance;
    return width;
}

// currentWidth is the sum of the advances in current, spaces included; lastSpace is the index in
// current of its latest space, or -1. Empty text gives no lines, while text ending in '\n' gives
// an empty last line.
std::vector<Line> BreakLines(Font& font, std::string_view text, const TextSettings& settings, float maxWidth) {
    std::vector<Line> lines;
    Line current;
    float currentWidth = 0;
    int lastSpace = -1;
    // Takes the line by value, so current can be moved in and then cleared back to a known state.
    auto finish = [&](Line line) {
        lines.push_back(std::move(line));
        current.clear();
        currentWidth = 0;
        lastSpace = -1;
    };
    for (const StyledChar& ch : ParseRichText(text, settings.color, settings.fontSize, settings.richText)) {
        if (ch.code == U'\n') {
            finish(std::move(current));
            continue;
        }
        if (ch.code == U'\r') continue;
        const GlyphAtlas& atlas = font.Atlas(ch.size);
        Item item{ch, &atlas, &atlas.Get(ch.code)};
        float advance = item.glyph->advance;
        // A space never starts a new line; it may hang past the edge, where WidthOf ignores it if
        // it ends the line. The empty test lets a glyph wider than the rectangle stand alone
        // instead of breaking forever onto blank lines.
        if (settings.wrap && ch.code != U' ' && !current.empty() && currentWidth + advance > maxWidth + kEpsilon) {
            if (lastSpace >= 0) {
                // Break at the last space: the word in progress moves to the next line.
                Line rest(current.begin() + lastSpace + 1, current.end());
                // Drops the space itself: for "ab cd" lastSpace is 2, so "ab" stays and "cd",
                // already copied to rest, moves on.
                current.resize(static_cast<size_t>(lastSpace));
                finish(std::move(current));
                current = std::move(rest);
                // finish set the width to 0, so it is summed again. The moved part holds no space,
                // so lastSpace rightly stays -1.
                for (const Item& moved : current) currentWidth += moved.glyph->advance;
            }
            // Reached with no space to break at, or when the moved word is still too wide; the
            // break then falls between letters.
            if (!current.empty() && currentWidth + advance > maxWidth + kEpsilon) finish(std::move(current));
        }
        if (ch.code == U' ') lastSpace = static_cast<int>(current.size());
        current.push_back(item);
        currentWidth += advance;
    }
    if (!current.empty() || !lines.empty()) lines.push_back(std::move(current));
    return lines;
}

float LineHeightOf(Font& font, const Line& line, const TextSettings& settings, float& ascent) {
    // The base size sets the height of an empty line only. Other lines start from their first
    // item, so a line of small text can be shorter than the base size.
    const GlyphAtlas* tallest = &font.Atlas(settings.fontSize);
    if (!line.empty()) tallest = line.front().atlas;
    for (const Item& item : line)
        if (item.atlas->LineHeight() > tallest->LineHeight()) tallest = item.atlas;
    // The ascent is not scaled by lineSpacing, so added spacing falls below the baseline.
    ascent = tallest->Ascent();
    return tallest->LineHeight() * settings.lineSpacing;
}

// Share of the spare width placed left of the line: 80 spare pixels, centred, shift it by 40.
float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

float VerticalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace

TextLayoutResult TextLayout::Layout(Font& font, std::string_view text, const TextSettings& settings,
                                    const PixelRect& rect) {
    TextLayoutResult result;
    std::vector<Line> lines = BreakLines(font, text, settings, rect.width);
    std::vector<float> ascents(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine info;
        info.height = LineHeightOf(font, lines[i], settings, ascents[i]);
        info.width = WidthOf(lines[i]);
        info.top = result.height;
        info.glyphCount = static_cast<int>(lines[i].size());
        result.height += info.height;
        result.width = std::max(result.width, info.width);
        result.lines.push_back(info);
    }

    // Text taller than the rectangle makes the spare height negative: (40 - 60) * 0.5 is -10, so
    // middle alignment overflows equally at both ends.
    float top = rect.y + (rect.height - result.height) * VerticalFactor(settings.alignment);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& info = result.lines[i];
        // Whole pixels keep glyphs crisp.
        float penX = std::round(rect.x + (rect.width - info.width) * HorizontalFactor(settings.alignment));
        float baseline = std::round(top + info.top + ascents[i]);
        for (const Item& item : lines[i]) {
            const Glyph& g = *item.glyph;
            // A glyph with an empty box emits nothing, but its advance below still moves the pen.
            if (g.Visible()) {
                TextGlyph out;
                out.code = item.ch.code;
                out.x0 = penX + g.x0;
                out.y0 = baseline + g.y0;
                out.x1 = penX + g.x1;
                out.y1 = baseline + g.y1;
                out.uv0 = g.uv0;
                out.uv1 = g.uv1;
                out.color = item.ch.color;
                // The atlas's size, which can differ from the requested one because Font::Atlas
                // clamps it.
                out.size = item.atlas->PixelSize();
                out.line = static_cast<int>(i);
                out.texture = item.atlas->GetTexture();
                result.glyphs.push_back(std::move(out));
            }
            penX += g.advance;
        }
    }
    return result;
}

// The zero height is harmless, since the rectangle's height affects positions only.
float TextLayout::PreferredHeight(Font& font, std::string_view text, const TextSettings& settings, float width) {
    return Layout(font, text, settings, PixelRect{0, 0, width, 0}).height;
}

// Text with '\n' still breaks, so this is the width of its widest line.
float TextLayout::PreferredWidth(Font& font, std::string_view text, const TextSettings& settings) {
    TextSettings unwrapped = settings;
    unwrapped.wrap = false;
    return Layout(font, text, unwrapped, PixelRect{}).width;
}

void TextLayout::AppendQuads(const TextLayoutResult& layout, std::vector<UiQuad>& out, const PixelRect* clip,
                             float alpha) {
    for (const TextGlyph& g : layout.glyphs) {
        Color color = g.color;
        color.a *= alpha;
        UiQuad quad = UiQuad::Rect(PixelRect{g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0}, color, g.texture, g.uv0, g.uv1);
        quad.isText = true;
        if (clip) {
            quad.clipped = true;
            quad.clip = *clip;
        }
        out.push_back(std::move(quad));
    }
}

}  // namespace engine
