#pragma once
// UiMeshBuilder: turns a graphic's quads, given in its local UI space (y up), into the DrawList's
// screen-pixel quads (y down). The canvas walk sets the matrix and alpha for each graphic.
#include <array>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/Render/DrawList.h"

namespace engine::UI {

class UiMeshBuilder {
public:
    UiMeshBuilder(std::vector<UiQuad>& out, float screenHeight) : out(out), screenHeight(screenHeight) {}

    void Begin(const glm::mat4& localToWorld, float alpha);  // for the next graphic

    // Corners bottom-left, top-left, top-right, bottom-right in local space; uvs in the same
    // order, texture convention (v = 0 at the top).
    void AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, Color color,
                 std::shared_ptr<const Texture> texture, bool isText = false);
    // A solid or textured axis-aligned rect in local space with a uv rect.
    void AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color,
                 std::shared_ptr<const Texture> texture, bool isText = false);
    // The same, for a rect whose texels are all opaque: at full alpha it hides what is under it.
    void AddSolidRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color,
                      std::shared_ptr<const Texture> texture);
    void AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uvA, glm::vec2 uvB, glm::vec2 uvC, Color color,
                     std::shared_ptr<const Texture> texture);  // a quad with two equal corners

    size_t QuadCount() const { return out.size(); }
    const glm::mat4& Matrix() const { return matrix; }
    float Alpha() const { return alpha; }
    float ScreenHeight() const { return screenHeight; }
    void Append(const std::vector<UiQuad>& quads);                // quads built before, as they are
    void CopyFrom(size_t first, std::vector<UiQuad>& into) const;  // the quads added since `first`

private:
    UiVertex ToScreen(glm::vec2 local, glm::vec2 uv, Color color) const;

    std::vector<UiQuad>& out;
    float screenHeight;
    glm::mat4 matrix{1.0f};
    float alpha = 1.0f;
};

}  // namespace engine::UI
