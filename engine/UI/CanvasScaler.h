#pragma once
// CanvasScaler: how big one UI unit is on the screen for the Canvas on the same object.
//
// ConstantPixelSize uses scaleFactor as is. ScaleWithScreenSize compares the screen with the
// reference resolution per axis and blends the two ratios in log space by matchWidthOrHeight
// (0 follows the width, 1 the height), so halving and doubling weigh the same.
#include <glm/vec2.hpp>

#include "engine/Scene/Component.h"

namespace engine::UI {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                 // ConstantPixelSize
    glm::vec2 referenceResolution{800, 600};  // ScaleWithScreenSize
    float matchWidthOrHeight = 0.0f;          // 0..1, clamped

    // Screen pixels per UI unit for a screen of that size; always finite and above zero.
    float ScaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace engine::UI
