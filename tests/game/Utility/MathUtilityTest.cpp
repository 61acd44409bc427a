/*
 * Checks the conversions from double to int in one table, where each input is run through
 * truncation, ceiling and rounding.
 */
#include "game/Utility/MathUtility.h"

#include <gtest/gtest.h>

#include <limits>

TEST(MathUtility, ConversionsRoundAsNamedAndSaturate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const int maxInt = std::numeric_limits<int>::max();
    const int minInt = std::numeric_limits<int>::min();
    // Ties round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN becomes 0, and values
    // outside the int range stop at its nearest end, as 1e12 does.
    struct Case {
        double in;
        int trunc, ceil, round;
    } cases[] = {
        {2.9, 2, 3, 3},     {-2.9, -2, -2, -3},  {2.5, 2, 3, 2},       {3.5, 3, 4, 4},
        {-2.5, -2, -2, -2}, {0.0, 0, 0, 0},       {nan, 0, 0, 0},       {inf, maxInt, maxInt, maxInt},
        {-inf, minInt, minInt, minInt},           {1e12, maxInt, maxInt, maxInt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtility::TruncateToInt(c.in), c.trunc) << c.in;
        EXPECT_EQ(MathUtility::CeilToInt(c.in), c.ceil) << c.in;
        EXPECT_EQ(MathUtility::RoundToInt(c.in), c.round) << c.in;
    }
}
