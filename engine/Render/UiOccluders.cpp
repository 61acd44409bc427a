#include "engine/Render/UiOccluders.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The pixels wholly inside the span: with multisampling, a pixel the quad only partly covers
// still shows some of what is under it.
void WholePixels(float from, float to, float& first, float& end) {
    first = std::ceil(from);
    end = std::floor(to);
}

}  // namespace

void FindUiOccluders(const std::vector<UiQuad>& quads, std::vector<PixelRect>& out) {
    out.clear();
    for (const UiQuad& quad : quads) {
        if (!quad.opaque) continue;
        float x0 = std::min(quad.corners[0].position.x, quad.corners[2].position.x);
        float x1 = std::max(quad.corners[0].position.x, quad.corners[2].position.x);
        float y0 = std::min(quad.corners[0].position.y, quad.corners[2].position.y);
        float y1 = std::max(quad.corners[0].position.y, quad.corners[2].position.y);
        if (quad.clipped) {
            x0 = std::max(x0, quad.clip.x);
            y0 = std::max(y0, quad.clip.y);
            x1 = std::min(x1, quad.clip.x + quad.clip.width);
            y1 = std::min(y1, quad.clip.y + quad.clip.height);
        }
        float left, right, top, bottom;
        WholePixels(x0, x1, left, right);
        WholePixels(y0, y1, top, bottom);
        if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) continue;
        if (right <= left || bottom <= top) continue;
        out.push_back({left, top, right - left, bottom - top});
    }
}

}  // namespace engine
