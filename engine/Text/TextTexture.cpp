#include "engine/Text/TextTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/Text/TextLayout.h"

namespace engine {

namespace {

TextSettings LineSettings(int fontSize, Color color) {
    TextSettings s;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = TextAnchor::MiddleCenter;
    s.wrap = false;
    s.richText = false;
    return s;
}

// The atlas texel under a destination pixel centre, by nearest sample.
uint8_t Coverage(const TextGlyph& g, float px, float py) {
    const Texture2D& atlas = *g.texture;
    const float u = g.uv0.x + (px - g.x0) / (g.x1 - g.x0) * (g.uv1.x - g.uv0.x);
    const float v = g.uv0.y + (py - g.y0) / (g.y1 - g.y0) * (g.uv1.y - g.uv0.y);
    const int ax = std::clamp(static_cast<int>(u * static_cast<float>(atlas.Width())), 0, atlas.Width() - 1);
    const int ay = std::clamp(static_cast<int>(v * static_cast<float>(atlas.Height())), 0, atlas.Height() - 1);
    const auto bpp = static_cast<size_t>(atlas.BytesPerPixel());
    return atlas.Pixels()[(static_cast<size_t>(ay) * static_cast<size_t>(atlas.Width()) + static_cast<size_t>(ax)) * bpp + bpp - 1];
}

// alpha already includes the colour's own alpha. The target's alpha moves towards 1, so text also
// shows on a transparent background: 0 blended at 0.5 becomes 0.5.
void Blend(Texture2D& target, int x, int y, Color color, float alpha) {
    const Color under = target.GetPixel(x, y);
    const auto mix = [alpha](float a, float b) { return a + (b - a) * alpha; };
    target.SetPixel(x, y, Color{mix(under.r, color.r), mix(under.g, color.g), mix(under.b, color.b), mix(under.a, 1.0f)});
}

void DrawGlyph(Texture2D& target, const TextGlyph& g) {
    // An empty box would make Coverage divide by zero.
    if (!g.texture || g.texture->Width() == 0 || g.x1 <= g.x0 || g.y1 <= g.y0) return;
    const int left = std::max(0, static_cast<int>(std::floor(g.x0)));
    const int right = std::min(target.Width(), static_cast<int>(std::ceil(g.x1)));
    const int top = std::max(0, static_cast<int>(std::floor(g.y0)));
    const int bottom = std::min(target.Height(), static_cast<int>(std::ceil(g.y1)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Only pixels whose centre is in the box are drawn: a box from 10.6 to 12.4 visits
            // columns 10 to 12 but draws just 11.
            if (px < g.x0 || px >= g.x1 || py < g.y0 || py >= g.y1) continue;
            const float alpha = static_cast<float>(Coverage(g, px, py)) / 255.0f * g.color.a;
            if (alpha > 0.0f) Blend(target, x, y, g.color, alpha);
        }
}

}  // namespace

int TextTexture::FittingSize(Font& font, std::string_view text, const TextTextureSettings& settings) {
    int size = std::clamp(settings.fontSize, Font::MinPixelSize, Font::MaxPixelSize);
    // Widths grow about in proportion to the size: start near the answer, then step down.
    const float wide = TextLayout::PreferredWidth(font, text, LineSettings(size, settings.color));
    // Size 40 measuring 400 wide for 256 pixels gives 25 + 1 = 26. Each size tried builds an atlas
    // in the font, so a close start saves work.
    if (wide > static_cast<float>(settings.width) && wide > 0.0f)
        size = std::max(Font::MinPixelSize, static_cast<int>(static_cast<float>(size) * static_cast<float>(settings.width) / wide) + 1);
    // The smallest size is returned untested, even when the text does not fit at it.
    for (; size > Font::MinPixelSize; --size) {
        const TextSettings line = LineSettings(size, settings.color);
        const float height = font.Atlas(size).LineHeight();
        if (TextLayout::PreferredWidth(font, text, line) <= static_cast<float>(settings.width) &&
            height <= static_cast<float>(settings.height))
            break;
    }
    return size;
}

std::shared_ptr<Texture2D> TextTexture::Render(Font& font, std::string_view text, const TextTextureSettings& settings) {
    auto texture = std::make_shared<Texture2D>(settings.width, settings.height, settings.background);
    if (texture->Width() == 0 || texture->Height() == 0 || text.empty()) return texture;
    const TextSettings line = LineSettings(FittingSize(font, text, settings), settings.color);
    const PixelRect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Binding the loop to a member of the returned temporary keeps the whole result alive until
    // the loop ends.
    for (const TextGlyph& g : TextLayout::Layout(font, text, line, rect).glyphs) DrawGlyph(*texture, g);
    texture->Apply();
    return texture;
}

}  // namespace engine
