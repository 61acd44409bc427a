/*
 * Draws a new value on each call: Min 2, Max 6 and a random 0.25 give 3.
 */
#include "pelmo/MinMax.h"

#include "engine/Core/Random.h"

namespace Korvane::Pelmo {

float MinMax::Get() const { return Get(engine::Random::Value()); }

}  // namespace Korvane::Pelmo
