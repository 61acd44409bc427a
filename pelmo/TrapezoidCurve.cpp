#include "pelmo/TrapezoidCurve.h"

#include <algorithm>

namespace Korvane::Pelmo {

namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

float TrapezoidCurve::GetValue(float x) const {
    // Without a band the ramps would be 0/0 at the edges: the window is a plain step then.
    if (Smoothing == 0) return x > From && x < To ? 1.0f : 0.0f;
    return Clamp01((x - From) / Smoothing) * Clamp01((To - x) / Smoothing);
}

}  // namespace Korvane::Pelmo
