#include "engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::UI {

namespace {

bool Usable(float v) { return std::isfinite(v) && v > 0.0f; }

}  // namespace

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return Usable(scaleFactor) ? scaleFactor : 1.0f;
    // A zero reference or a minimised window would give log(0): keep the canvas at 1 then.
    if (!Usable(referenceResolution.x) || !Usable(referenceResolution.y) || !Usable(screen.x) || !Usable(screen.y))
        return 1.0f;
    float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float factor = std::exp2(logWidth + (logHeight - logWidth) * match);
    return Usable(factor) ? factor : 1.0f;
}

}  // namespace engine::UI
