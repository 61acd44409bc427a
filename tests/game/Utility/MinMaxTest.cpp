/*
 * Checks random draws from an integer range, with and without its upper end, and interpolation
 * over a float range.
 */
#include "game/Utility/MinMax.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/Core/Random.h"

TEST(MinMax, InclusiveDrawIncludesBothEnds) {
    engine::Random::UseScripted().Ints({2, 3, 4});
    const MinMax range{2, 4};
    EXPECT_EQ(range.GetRandomInclusive(), 2);
    EXPECT_EQ(range.GetRandomInclusive(), 3);
    EXPECT_EQ(range.GetRandomInclusive(), 4);  // 4 is inside [2, 5)
}

TEST(MinMax, InclusiveDrawsStayInRange) {
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(MinMax{2, 4}.GetRandomInclusive());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST(MinMax, ExclusiveDrawAndEmptyRange) {
    auto& scripted = engine::Random::UseScripted().Ints({3});
    // Without the upper end, {2, 4} can yield 2 or 3.
    EXPECT_EQ((MinMax{2, 4}.GetRandom()), 3);
    EXPECT_EQ((MinMax{5, 5}.GetRandom()), 5);
    EXPECT_EQ(scripted.IntDraws(), 1);  // an empty range draws nothing
}

TEST(MinMax, InclusiveDrawAtTheTopOfTheIntRangeDoesNotOverflow) {
    const int top = std::numeric_limits<int>::max();
    // Drawing from [min, max + 1) in plain int arithmetic would overflow here, because max + 1
    // does not fit.
    engine::Random::UseScripted().Ints({top - 1});
    EXPECT_EQ((MinMax{top - 1, top}.GetRandomInclusive()), top - 1);
}

TEST(MinMaxFloat, LerpClampsAndDelta) {
    const MinMaxFloat range{0.9f, 1.2f};
    EXPECT_FLOAT_EQ(range.Delta(), 0.3f);
    // The factor is held to 0..1 first, so 1.5 gives the upper end. A factor of 0.5 gives 0.9 +
    // 0.5 * 0.3 = 1.05.
    EXPECT_EQ(range.Lerp(1.5f), 1.2f);
    EXPECT_EQ(range.Lerp(-1.0f), 0.9f);
    EXPECT_FLOAT_EQ(range.Lerp(0.5f), 1.05f);
}
