// The cargo catalogue's look-up and bag draws.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/Cargo/CargoTypesList.h"
#include "engine/Core/Random.h"

namespace {

class CargoTypesListTest : public testing::Test {
protected:
    std::shared_ptr<CargoType> Add(int id, bool big) {
        auto type = std::make_shared<CargoType>();
        type->id = id;
        type->bigCargo = big;
        owned.push_back(type);
        list.elements.emplace_back(type);
        return type;
    }
    std::vector<std::shared_ptr<CargoType>> owned;
    CargoTypesList list;
};

}  // namespace

TEST_F(CargoTypesListTest, FindTakesTheFirstOfAnIdAndNullForNone) {
    auto first = Add(4, false);
    Add(4, true);
    EXPECT_EQ(list.Find(4), first);
    EXPECT_EQ(list.Find(99), nullptr);
}

TEST_F(CargoTypesListTest, ABagHandsOutEveryTypeOncePerRound) {
    for (int id = 1; id <= 4; ++id) Add(id, false);
    engine::Random::InitState(9);
    for (int round = 0; round < 5; ++round) {
        std::set<int> seen;
        for (int i = 0; i < 4; ++i) seen.insert(list.GetNextRandom()->id);
        EXPECT_EQ(seen.size(), 4u);
    }
}

TEST_F(CargoTypesListTest, BothBagsShareOneCursor) {
    Add(1, false);
    Add(2, false);
    Add(3, false);
    Add(10, true);
    Add(11, true);
    // Swap shuffles draw one partner per position: bag of 3 regulars, then bag of 2 bigs.
    engine::Random::UseScripted().Ints({0, 1, 2, /* big bag fill */ 0, 1, /* big reshuffle */ 1, 1});
    EXPECT_EQ(list.GetNextRandom()->id, 1);
    EXPECT_EQ(list.GetNextRandom()->id, 2);
    EXPECT_EQ(list.GetNextRandom()->id, 3);
    // The cursor stands at 3, beyond the big bag of 2: it is reshuffled and its first handed out.
    // Fill [10, 11] -> swap(0,0), swap(1,1); reshuffle: swap(0,1) -> [11, 10], swap(1,1).
    EXPECT_EQ(list.GetNextBigCargo()->id, 11);
    // The cursor is now 1 for the regular bag too: its second element comes next.
    EXPECT_EQ(list.GetNextRandom()->id, 2);
}

TEST_F(CargoTypesListTest, AKindWithoutTypesGivesNull) {
    Add(1, false);
    engine::Random::InitState(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.GetNextBigCargo(), nullptr);
    EXPECT_EQ(list.GetNextRandom()->id, 1);
    CargoTypesList empty;
    EXPECT_EQ(empty.GetNextRandom(), nullptr);
}
