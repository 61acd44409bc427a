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

void AtlasRegion::Write(const uint8_t* rgba) { Write(rgba, 4); }

void AtlasRegion::WriteAlpha(const uint8_t* alpha) { Write(alpha, 1); }

void AtlasRegion::Write(const uint8_t* source, size_t sourceBytes) {
    Texture2D& texture = *page->GetTexture();
    auto& pixels = texture.Pixels();
    const AtlasRect r = Rect();
    const auto bpp = static_cast<size_t>(texture.BytesPerPixel());
    const auto pageStride = static_cast<size_t>(texture.Width()) * bpp;
    const auto sourceRow = static_cast<size_t>(r.width) * sourceBytes;
    // A page pixel takes the source pixel's bytes, or only its alpha; a source of alpha alone is
    // white with that alpha.
    auto copy = [&](uint8_t* dst, const uint8_t* src) {
        if (bpp == sourceBytes) {
            std::memcpy(dst, src, bpp);
        } else if (bpp == 1) {
            *dst = src[sourceBytes - 1];
        } else {
            dst[0] = dst[1] = dst[2] = 255;
            dst[3] = *src;
        }
    };
    // Each padded row takes the clamped source row; its first and last pixels repeat the edge.
    for (int py = 0; py < padded.height; ++py) {
        int sy = std::clamp(py - Gutter, 0, r.height - 1);
        const uint8_t* src = source + static_cast<size_t>(sy) * sourceRow;
        uint8_t* dst = &pixels[static_cast<size_t>(padded.y + py) * pageStride + static_cast<size_t>(padded.x) * bpp];
        if (bpp == sourceBytes) {
            std::memcpy(dst + static_cast<size_t>(Gutter) * bpp, src, sourceRow);
            for (int g = 0; g < Gutter; ++g) {
                copy(dst + static_cast<size_t>(g) * bpp, src);
                copy(dst + static_cast<size_t>(Gutter + r.width + g) * bpp, src + sourceRow - bpp);
            }
            continue;
        }
        for (int px = 0; px < padded.width; ++px) {
            int sx = std::clamp(px - Gutter, 0, r.width - 1);
            copy(dst + static_cast<size_t>(px) * bpp, src + static_cast<size_t>(sx) * sourceBytes);
        }
    }
    texture.Apply();
}

}  // namespace engine
