/*
 * Checks the random helpers by swapping out their random source. A scripted source hands out known
 * draws, so an exact result can be worked out by hand, while a seeded one serves where the
 * properties of a result matter more than its values. The source is shared state, so a test sets
 * it before calling the helper. Index lists, ranges of distinct values and weighted picks are
 * covered in turn, with their empty and out-of-range inputs.
 */
#include "game/Utility/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/Core/Random.h"

namespace {
// The list is taken by value, so sorting it leaves the caller's order alone. A missing, repeated
// or extra number makes the comparison fail.
bool IsPermutationOfRange(std::vector<int> values, int n) {
    std::sort(values.begin(), values.end());
    std::vector<int> expected(static_cast<size_t>(n));
    std::iota(expected.begin(), expected.end(), 0);
    return values == expected;
}
}  // namespace

TEST(Utility, RandomIndicesSwapsWithPartnersFromTheWholeRange) {
    // Partner draws 3, 3, 0, 1: the third falls below i, which a Fisher-Yates shuffle never draws.
    auto& scripted = engine::Random::UseScripted().Ints({3, 3, 0, 1});
    std::array<int, 4> order{};
    Utility::RandomIndices(order);
    // The zeroed array is first filled with 0 1 2 3. The swaps then give 3 1 2 0, 3 0 2 1, 2 0 3 1
    // and finally 2 1 3 0.
    EXPECT_EQ(order, (std::array<int, 4>{2, 1, 3, 0}));
    EXPECT_EQ(scripted.IntDraws(), 4);
}

TEST(Utility, RandomIndicesOfNothingDrawsNothing) {
    auto& scripted = engine::Random::UseScripted();
    Utility::RandomIndices(std::span<int>());
    EXPECT_EQ(scripted.IntDraws(), 0);
}

TEST(Utility, GetRandomIndicesSizes) {
    EXPECT_TRUE(Utility::GetRandomIndices(0).empty());
    EXPECT_TRUE(Utility::GetRandomIndices(-4).empty());
    EXPECT_EQ(Utility::GetRandomIndices(1), (std::vector<int>{0}));
}

TEST(Utility, GetRandomIndicesShufflesWithTheSameLoop) {
    engine::Random::UseScripted().Ints({4, 4, 4, 4, 4});
    EXPECT_EQ(Utility::GetRandomIndices(5), (std::vector<int>{4, 0, 1, 2, 3}));
}

TEST(Utility, TheSharedListIsOverwrittenByTheNextCall) {
    engine::Random::InitState(3);
    std::vector<int>& first = Utility::GetRandomIndices(5);
    EXPECT_TRUE(IsPermutationOfRange(first, 5));
    const std::vector<int> copy = first;  // what a caller that keeps it must do
    std::vector<int>& second = Utility::GetRandomIndices(3);
    // Both calls return the same vector, so the earlier reference now shows the three new indices.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_TRUE(IsPermutationOfRange(first, 3));
    EXPECT_TRUE(IsPermutationOfRange(copy, 5));
}

TEST(Utility, DistinctValuesOfARange) {
    engine::Random::UseScripted().Ints({3, 7, 1, 9, 0, 0, 0, 0, 0, 0});
    // The whole range of ten offsets is shuffled, hence ten draws. The first three offsets end up
    // as 0, 2 and 7, and the minimum of 10 is added to them.
    EXPECT_EQ(Utility::GetRandomIndices(3, 10, 20), (std::vector<int>{10, 12, 17}));

    engine::Random::InitState(11);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> picks = Utility::GetRandomIndices(3, 10, 20);
        ASSERT_EQ(picks.size(), 3u);
        // Sorting brings equal values side by side for adjacent_find and puts the extremes at the
        // front and back.
        std::sort(picks.begin(), picks.end());
        EXPECT_TRUE(std::adjacent_find(picks.begin(), picks.end()) == picks.end());
        EXPECT_GE(picks.front(), 10);
        EXPECT_LT(picks.back(), 20);
    }
}

TEST(Utility, DistinctValuesCountIsLimitedToTheRange) {
    struct Case {
        int count, min, max;
        size_t size;
    } cases[] = {
        {15, 10, 20, 10},  // more than the range holds
        {0, 10, 20, 0},
        {-2, 10, 20, 0},
        {3, 20, 10, 0},  // empty range
        {3, 5, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utility::GetRandomIndices(c.count, c.min, c.max).size(), c.size)
            << c.count << " of [" << c.min << ", " << c.max << ")";
    }
}

TEST(Utility, WeightedRandom) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int index;
    } cases[] = {
        {{0, 0, 5}, 0.0f, 2},   {{0, 0, 5}, 0.5f, 2},  {{0, 0, 5}, 0.999f, 2},
        {{0, 0, 5}, 1.0f, 2},   // a draw of exactly 1 still lands on a weight that can be drawn
        {{3, 0}, 1.0f, 0},      {{0, 2, 0, 0}, 1.0f, 1},
        {{0, 0, 0}, 0.5f, 0},   {{}, 0.5f, 0},
        {{1, 1}, 0.49f, 0},     {{1, 1}, 0.5f, 1},     // the running sum must exceed the draw
        {{1, 2, 1}, 0.3f, 1},   {{1, 2, 1}, 0.8f, 2},
    };
    // The draw acts as a fraction of the total weight. For weights 1, 2, 1 a draw of 0.3 means 1.2
    // out of 4, which the running sum first exceeds at index 1, where it reaches 3.
    for (const auto& c : cases) {
        engine::Random::UseScripted().Floats({c.draw});
        EXPECT_EQ(Utility::WeightedRandom(c.weights), c.index) << "draw " << c.draw;
    }
}
