#include "game/Utility/MinMax.h"

#include <algorithm>
#include <limits>

#include "engine/Core/Random.h"

int MinMax::GetRandom() const { return engine::Random::Range(min, max); }

int MinMax::GetRandomInclusive() const {
    // max + 1 would overflow at the top of the int range; the top value is then left out.
    if (max == std::numeric_limits<int>::max()) return engine::Random::Range(min, max);
    return engine::Random::Range(min, max + 1);
}

float MinMaxFloat::Lerp(float t) const { return min + std::clamp(t, 0.0f, 1.0f) * (max - min); }
