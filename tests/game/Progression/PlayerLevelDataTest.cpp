/*
 * Checks how a level table turns the saved experience into a level, a due reward and a progress
 * pair. The table itself holds just thresholds; experience and the next reward index are read from
 * the shared GameState save data, so each case writes them there before it queries. Small tables
 * from the Table helper keep the expected numbers easy to follow.
 */
#include "game/PlayerLevelData.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/GameState/GameState.h"

namespace {

class PlayerLevelDataTest : public testing::Test {
protected:
};

PlayerLevelData Table(std::vector<int> thresholds) {
    PlayerLevelData table;
    for (int t : thresholds) table.levelData.push_back(LevelData{t, 10, 1, ""});
    return table;
}

}  // namespace

TEST_F(PlayerLevelDataTest, LevelIndexIsTheFirstRowAboveTheExperience) {
    PlayerLevelData table = Table({100, 250, 500});
    struct Case {
        int experience;
        int index;
    };
    // Reaching a threshold already counts as passing it: 99 stays on row 0, while 100 moves to row
    // 1. From 500 on no row lies above, so the index stays on the last row, 2.
    for (Case c : std::vector<Case>{{0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {499, 2}, {500, 2}, {100000, 2}, {-5, 0}}) {
        GameState::saveData().experience = c.experience;
        EXPECT_EQ(table.GetPlayerLevelIndex(), c.index) << c.experience;
        EXPECT_EQ(table.GetPlayerLevel(), c.index + 1) << c.experience;
        EXPECT_EQ(table.GetLevelData().expNeeded, table.levelData[static_cast<size_t>(c.index)].expNeeded);
    }
    EXPECT_EQ(table.MaxLevel(), 3);
}

TEST_F(PlayerLevelDataTest, EmptyTableHasNoLevelAndNoReward) {
    PlayerLevelData table;
    GameState::saveData().experience = 50;
    EXPECT_EQ(table.MaxLevel(), 0);
    // The index is -1 without rows, which makes the shown level, index plus one, come out as 0.
    EXPECT_EQ(table.GetPlayerLevelIndex(), -1);
    EXPECT_EQ(table.GetPlayerLevel(), 0);
    EXPECT_EQ(table.GetNextUnclaimedRewardIndex(), -1);
    EXPECT_EQ(table.GetLevelData().expNeeded, 0);
    EXPECT_EQ(table.GetExpProgressForCurrentLevel(), std::make_pair(50, 0));  // no row to read past
}

TEST_F(PlayerLevelDataTest, RewardsArePaidOneRowAtATime) {
    PlayerLevelData table = Table({100, 250, 500});
    struct Case {
        int experience;
        int nextReward;
        int due;
    };
    // A row is due once experience reaches its threshold. With 600 all three are reached, yet the
    // answer is the saved index itself, so rewards come in order. Indices 3 and -1 lie outside the
    // table and give -1.
    for (Case c : std::vector<Case>{{99, 0, -1}, {100, 0, 0}, {600, 0, 0}, {600, 1, 1}, {600, 2, 2},
                                    {600, 3, -1}, {249, 1, -1}, {250, 1, 1}, {600, -1, -1}}) {
        GameState::saveData().experience = c.experience;
        GameState::saveData().nextLevelRewardIndex = c.nextReward;
        EXPECT_EQ(table.GetNextUnclaimedRewardIndex(), c.due) << c.experience << " / " << c.nextReward;
    }
}

TEST_F(PlayerLevelDataTest, ProgressCountsFromThePreviousThreshold) {
    PlayerLevelData table = Table({100, 250, 500});
    struct Case {
        int experience;
        std::pair<int, int> progress;
    };
    // The pair is experience since the previous threshold and the width of the current step. For
    // 300 that is 300 - 100... read against the row in use: 300 - 250 = 50 of 500 - 250 = 250. On
    // the last row the first number may exceed the second: 700 gives 450 of 250.
    for (Case c : std::vector<Case>{{0, {0, 100}}, {40, {40, 100}}, {100, {0, 150}}, {300, {50, 250}}, {700, {450, 250}}}) {
        GameState::saveData().experience = c.experience;
        EXPECT_EQ(table.GetExpProgressForCurrentLevel(), c.progress) << c.experience;
    }
}
