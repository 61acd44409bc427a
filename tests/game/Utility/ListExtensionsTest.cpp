/*
 * Checks the random picks, the shuffle and the end access on lists and arrays. Scripted draws
 * stand in for the generator, so each expected value can be traced by hand. The picks with an
 * exclusion walk a shuffled index order and take the first entry that is allowed. Lists with
 * nothing to return give a default value instead of failing.
 */
#include "game/Utility/ListExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Random.h"

namespace {
enum class Colour { None, Red, Green };
}

TEST(ListExtensions, ShuffleUsesTheBiasedSwapLoop) {
    // Each position swaps with a partner drawn from the whole list, not just from the part still
    // unshuffled. The draws 2, 0, 1 turn a b c into c b a, then b c a, then b a c.
    engine::Random::UseScripted().Ints({2, 0, 1});
    std::vector<std::string> list{"a", "b", "c"};
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(ListExtensions, GetRandomOfEmptyIsTheDefault) {
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<Colour>{}), Colour::None);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<std::shared_ptr<int>>{}), nullptr);
    // The second argument is the value to exclude. An empty list gives the default 0 here as well.
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}, 3), 0);
}

TEST(ListExtensions, GetRandomPicksAtAUniformIndex) {
    engine::Random::UseScripted().Ints({2});
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{10, 20, 30}), 30);
}

TEST(ListExtensions, GetRandomWithExcludeWalksARandomOrder) {
    // Order from partner draws 1, 0, 0: [2, 1, 0]; the element at 2 is excluded.
    engine::Random::UseScripted().Ints({1, 0, 0});
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{10, 20, 30}, 30), 20);
}

TEST(ListExtensions, GetRandomWithExcludeOfOnlyExcludedIsTheDefault) {
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<Colour>{Colour::Red, Colour::Red}, Colour::Red), Colour::None);
    // The walk finds no allowed entry, so the default of the element type comes back, here an
    // empty string.
    EXPECT_EQ(ListExtensions::GetRandom(std::array<std::string, 2>{"A", "A"}, std::string("A")), "");
}

// The walk covers a full permutation of the indices, so the single 8 is found whatever the seed.
// Repeated independent picks could miss it.
TEST(ListExtensions, GetRandomWithExcludeOverALongList) {
    engine::Random::InitState(5);
    std::vector<int> list(100, 7);
    list[42] = 8;
    EXPECT_EQ(ListExtensions::GetRandom(list, 7), 8);
}

TEST(ListExtensions, GetRandomIndexIncludesTheLastIndex) {
    engine::Random::UseScripted().Ints({0, 1, 2});
    const std::array<int, 3> array{5, 6, 7};
    EXPECT_EQ(ListExtensions::GetRandomIndex(array), 0);
    EXPECT_EQ(ListExtensions::GetRandomIndex(array), 1);
    EXPECT_EQ(ListExtensions::GetRandomIndex(array), 2);
    EXPECT_EQ(ListExtensions::GetRandomIndex(std::vector<int>{9}), 0);
    EXPECT_EQ(ListExtensions::GetRandomIndex(std::vector<int>{}), 0);
}

TEST(ListExtensions, GetRandomIndexWithExclude) {
    // Shared list from partner draws 1, 1, 1: [1, 2, 0]; index 1 is excluded.
    engine::Random::UseScripted().Ints({1, 1, 1});
    EXPECT_EQ(ListExtensions::GetRandomIndex(std::array<int, 3>{}, 1), 2);
    // The fallback is index 0 even when 0 is the excluded index, so a caller cannot tell from a 0
    // that an allowed index existed.
    EXPECT_EQ(ListExtensions::GetRandomIndex(std::array<int, 1>{}, 0), 0);
    EXPECT_EQ(ListExtensions::GetRandomIndex(std::vector<int>{}, 0), 0);
}

TEST(ListExtensions, GetRandomIndexWithExcludeOverwritesTheSharedList) {
    // The reference points at one list that is refilled by the next call: its size falls from 5 to
    // 2. Finish with the indices before making another pick with an exclusion.
    std::vector<int>& shared = Utility::GetRandomIndices(5);
    ListExtensions::GetRandomIndex(std::array<int, 2>{}, 0);
    EXPECT_EQ(shared.size(), 2u);
}

TEST(ListExtensions, FirstLastRemoveLast) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ListExtensions::First(list), 1);
    EXPECT_EQ(ListExtensions::Last(list), 3);
    EXPECT_EQ(ListExtensions::RemoveLast(list), 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    std::vector<int> empty;
    EXPECT_EQ(ListExtensions::First(empty), 0);
    EXPECT_EQ(ListExtensions::Last(empty), 0);
    EXPECT_EQ(ListExtensions::RemoveLast(empty), 0);
}
