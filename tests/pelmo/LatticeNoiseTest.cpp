// Lattice noise: golden values, the range of both mappings, and negative inputs.
#include <gtest/gtest.h>

#include <climits>

#include "pelmo/LatticeNoise.h"

using Korvane::Pelmo::LatticeNoise;

namespace {

// One expected GetValue result; the seed comes first, then the cell.
struct Golden {
    int seed, x, y;
    float value;
};

TEST(LatticeNoise, MatchesTheGoldenValues) {
    // Each case after the first changes one input from zero, so swapped arguments would give a
    // wrong value.
    const Golden cases[] = {{0, 0, 0, -0.28179097f}, {0, 1, 0, 0.17173314f}, {0, 0, 1, 0.93997735f}, {1, 0, 0, 0.47349870f}};
    for (const Golden& c : cases) {
        LatticeNoise noise(c.seed);
        EXPECT_FLOAT_EQ(noise.GetValue(c.x, c.y), c.value) << c.seed << " " << c.x << " " << c.y;
        // Moves -1..1 to 0..1: (-0.28179097 + 1) * 0.5 = 0.35910451.
        EXPECT_FLOAT_EQ(noise.GetValue01(c.x, c.y), (c.value + 1.0f) * 0.5f);
    }
    EXPECT_FLOAT_EQ(LatticeNoise(0).GetValue01(0, 0), 0.35910451f);
}

TEST(LatticeNoise, StaysInRangeAndRepeatsForAnyInputIncludingNegativeAndExtreme) {
    // Used for the seed and both coordinates, which gives 7 * 7 * 7 = 343 combinations.
    const int values[] = {INT_MIN, -70000, -1, 0, 1, 12345, INT_MAX};
    for (int seed : values)
        for (int x : values)
            for (int y : values) {
                LatticeNoise noise(seed);
                float v = noise.GetValue(x, y);
                EXPECT_GE(v, -1.0f);
                EXPECT_LE(v, 1.0f);
                // A fresh generator must agree exactly, so the result cannot depend on earlier
                // calls.
                EXPECT_EQ(v, LatticeNoise(seed).GetValue(x, y));
                float v01 = noise.GetValue01(x, y);
                EXPECT_GE(v01, 0.0f);
                EXPECT_LE(v01, 1.0f);
            }
    EXPECT_EQ(LatticeNoise(-7).Seed(), -7);
}

}  // namespace
