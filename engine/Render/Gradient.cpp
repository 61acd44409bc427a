/*
 * Walks the sorted keys to the first pair that encloses t and blends their colours.
 */
#include "engine/Render/Gradient.h"

#include <cmath>

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    // NaN must be caught here, since it fails every comparison below and would blend into a NaN
    // colour.
    if (std::isnan(t) || t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const GradientKey& a = keys[i - 1];
        const GradientKey& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        // Keys at 0 and 0.5 with t = 0.125 give f = 0.25.
        const float f = span > 0 ? (t - a.time) / span : 1.0f;
        return {a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
                a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f};
    }
    return keys.back().color;
}

}  // namespace engine
