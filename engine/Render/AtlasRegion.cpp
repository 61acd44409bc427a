/*
 * Holds one padded rectangle of an atlas page for as long as the region lives. Rect and Uv address
 * the image inside the gutter, Write fills image and gutter together, and the destructor returns
 * the whole rectangle to the page, which the shared pointer keeps alive until then.
 */
#include "engine/Render/AtlasRegion.h"

#include <algorithm>
#include <cstring>

namespace engine {

AtlasRegion::AtlasRegion(std::shared_ptr<AtlasPage> page, AtlasRect padded) : page(std::move(page)), padded(padded) {}

AtlasRegion::~AtlasRegion() { page->Free(padded); }

AtlasRect AtlasRegion::Rect() const {
    return {padded.x + Gutter, padded.y + Gutter, padded.width - 2 * Gutter, padded.height - 2 * Gutter};
}

// pixel counts from the image's corner, not the page's: with r.x at 10, pixel.x 6 on a page 64
// wide gives 16 / 64 = 0.25.
glm::vec2 AtlasRegion::Uv(glm::vec2 pixel) const {
    const Texture2D& texture = *page->GetTexture();
    AtlasRect r = Rect();
    return {(static_cast<float>(r.x) + pixel.x) / static_cast<float>(texture.Width()),
            (static_cast<float>(r.y) + pixel.y) / static_cast<float>(texture.Height())};
}

// rgba must hold the size of Rect, without the gutter, as rows of 4-byte pixels with no gaps.
void AtlasRegion::Write(const uint8_t* rgba) {
    Texture2D& texture = *page->GetTexture();
    auto& pixels = texture.Pixels();
    const AtlasRect r = Rect();
    const auto pageStride = static_cast<size_t>(texture.Width()) * 4;
    const auto rowBytes = static_cast<size_t>(r.width) * 4;
    // Each padded row takes the clamped source row; its first and last pixels repeat the edge.
    for (int py = 0; py < padded.height; ++py) {
        // Rows above the image repeat its first row and rows below its last, so filtering at the
        // border blends with the image's own colours and not a neighbour's.
        int sy = std::clamp(py - Gutter, 0, r.height - 1);
        const uint8_t* src = rgba + static_cast<size_t>(sy) * rowBytes;
        uint8_t* dst = &pixels[static_cast<size_t>(padded.y + py) * pageStride + static_cast<size_t>(padded.x) * 4];
        for (int g = 0; g < Gutter; ++g) std::memcpy(dst + static_cast<size_t>(g) * 4, src, 4);
        std::memcpy(dst + static_cast<size_t>(Gutter) * 4, src, rowBytes);
        for (int g = 0; g < Gutter; ++g)
            std::memcpy(dst + static_cast<size_t>(Gutter + r.width + g) * 4, src + rowBytes - 4, 4);
    }
    texture.Apply();
}

}  // namespace engine
