#pragma once
// Test helper: one graphic's quads as the canvas would add them, on a 100 pixel high screen.
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/UI/Graphic.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine::UI {

inline std::vector<UiQuad> DrawGraphic(const Graphic& graphic, const glm::mat4& matrix = glm::mat4(1.0f),
                                       float alpha = 1.0f) {
    std::vector<UiQuad> quads;
    UiMeshBuilder builder(quads, 100.0f);
    builder.Begin(matrix, alpha);
    graphic.Populate(builder);
    return quads;
}

}  // namespace engine::UI
