/*
 * Builds screen quads and manages the list of passes that make up a frame.
 */
#include "engine/Render/DrawList.h"

namespace engine {

UiQuad UiQuad::Rect(const PixelRect& rect, Color color, std::shared_ptr<const Texture> texture, glm::vec2 uvMin,
                    glm::vec2 uvMax) {
    UiQuad quad;
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    quad.corners[0] = {{x0, y0}, {uvMin.x, uvMin.y}, color};
    quad.corners[1] = {{x1, y0}, {uvMax.x, uvMin.y}, color};
    quad.corners[2] = {{x1, y1}, {uvMax.x, uvMax.y}, color};
    quad.corners[3] = {{x0, y1}, {uvMin.x, uvMax.y}, color};
    quad.texture = std::move(texture);
    return quad;
}

// The returned reference is for filling the pass right away; a later AddPass may reallocate the
// vector and leave it dangling.
ScenePass& DrawList::AddPass(const CameraView& camera) {
    passes.emplace_back();
    passes.back().camera = camera;
    return passes.back();
}

void DrawList::Clear() {
    passes.clear();
    ui.clear();
}

}  // namespace engine
