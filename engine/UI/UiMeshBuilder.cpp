#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {

void UiMeshBuilder::Begin(const glm::mat4& localToWorld, float groupAlpha) {
    matrix = localToWorld;
    alpha = groupAlpha;
}

UiVertex UiMeshBuilder::ToScreen(glm::vec2 local, glm::vec2 uv, Color color) const {
    glm::vec4 world = matrix * glm::vec4(local, 0.0f, 1.0f);
    color.a *= alpha;
    // Flips y from bottom-up to top-down: with screenHeight 1080, a world y of 1000 becomes 80.
    return UiVertex{{world.x, screenHeight - world.y}, uv, color};
}

void UiMeshBuilder::AddQuad(const std::array<glm::vec2, 4>& c, const std::array<glm::vec2, 4>& uv, Color color,
                            std::shared_ptr<const Texture> texture, bool isText) {
    UiQuad quad;
    // The draw list wants top-left, top-right, bottom-right, bottom-left.
    quad.corners[0] = ToScreen(c[1], uv[1], color);
    // Corners arrive starting at bottom-left, so each output takes the next input and the last
    // wraps to c[0]; uvs must shift in step.
    quad.corners[1] = ToScreen(c[2], uv[2], color);
    quad.corners[2] = ToScreen(c[3], uv[3], color);
    quad.corners[3] = ToScreen(c[0], uv[0], color);
    quad.texture = std::move(texture);
    quad.isText = isText;
    out.push_back(std::move(quad));
}

void UiMeshBuilder::AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color,
                            std::shared_ptr<const Texture> texture, bool isText) {
    // uvMin is the top-left of the texture region, as textures are stored top row first.
    AddQuad({glm::vec2(min.x, min.y), glm::vec2(min.x, max.y), glm::vec2(max.x, max.y), glm::vec2(max.x, min.y)},
            {glm::vec2(uvMin.x, uvMax.y), glm::vec2(uvMin.x, uvMin.y), glm::vec2(uvMax.x, uvMin.y),
             glm::vec2(uvMax.x, uvMax.y)},
            color, std::move(texture), isText);
}

void UiMeshBuilder::AddSolidRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color,
                                 std::shared_ptr<const Texture> texture) {
    AddRect(min, max, uvMin, uvMax, color, std::move(texture));
    UiQuad& quad = out.back();
    const UiVertex* c = quad.corners;
    // A rotated rect would need more than a rect to say what it hides.
    const bool axisAligned = c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
                             c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x;
    quad.opaque = axisAligned && c[0].color.a >= 1.0f;
}

void UiMeshBuilder::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uvA, glm::vec2 uvB, glm::vec2 uvC,
                                Color color, std::shared_ptr<const Texture> texture) {
    // Repeating c makes the quad's second triangle empty.
    AddQuad({a, b, c, c}, {uvA, uvB, uvC, uvC}, color, std::move(texture));
}

// These quads already hold screen positions and final alpha, so applying either again would be
// wrong.
void UiMeshBuilder::Append(const std::vector<UiQuad>& quads) { out.insert(out.end(), quads.begin(), quads.end()); }

void UiMeshBuilder::CopyFrom(size_t first, std::vector<UiQuad>& into) const {
    // Replaces what into held; first must not exceed QuadCount().
    into.assign(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace engine::UI
