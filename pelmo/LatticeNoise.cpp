#include "pelmo/LatticeNoise.h"

#include <cstdint>

namespace Korvane::Pelmo {

namespace {

// 32-bit two's complement arithmetic that wraps, done in unsigned so the wrap is defined.
int32_t Hash(int x, int y, int seed) {
    uint32_t n = (static_cast<uint32_t>(x) * 1619u + static_cast<uint32_t>(y) * 31337u +
                  static_cast<uint32_t>(seed) * 1013u) & 0x7FFFFFFFu;
    n ^= n >> 13;
    n = (n * (n * n * 60493u + 19990303u) + 1376312589u) & 0x7FFFFFFFu;
    return static_cast<int32_t>(n);
}

}  // namespace

float LatticeNoise::GetValue(int x, int y) const {
    return static_cast<float>(Hash(x, y, m_Seed)) * -(1.0f / 1073741824.0f) + 1.0f;
}

float LatticeNoise::GetValue01(int x, int y) const { return (GetValue(x, y) + 1.0f) * 0.5f; }

}  // namespace Korvane::Pelmo
