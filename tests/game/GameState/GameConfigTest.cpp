/*
 * Pins down the calculations of GameConfig: reward tiers, queue prices, time-skip cost, spawn
 * intervals and weighted contraband draws. Tests tune the shared config asset and, where a rule
 * also depends on the running game, set the save data or the multipliers before calling it. Draws
 * come from a scripted random source, so their results are exact.
 */
#include "game/GameState/GameConfig.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/Random.h"
#include "game/GameState/GameStateFixture.h"

namespace {

using GameConfigTest = GameStateFixture;

InspectionReward Tier(InspectionRewardTier tier, int threshold, int exp) {
    InspectionReward reward;
    reward.tier = tier;
    reward.scoreThreshold = threshold;
    reward.exp = exp;
    return reward;
}

// A threshold is an upper bound: the first tier whose threshold is at least the score wins, so 50
// gives the first tier and 51 the second. A score of 101 passes them all and yields an empty
// reward.
TEST_F(GameConfigTest, GetRewardTakesTheFirstTierWhoseThresholdIsReached) {
    config->inspectionRewards = {Tier(InspectionRewardTier::Bad, 50, 1), Tier(InspectionRewardTier::Good, 90, 2),
                                 Tier(InspectionRewardTier::Perfect, 100, 3)};
    const std::pair<int, int> cases[] = {{-30, 1}, {0, 1}, {50, 1}, {51, 2}, {90, 2}, {91, 3}, {100, 3}, {101, 0}};
    for (auto [score, exp] : cases) EXPECT_EQ(config->GetReward(score).exp, exp) << score;

    InspectionReward none = config->GetReward(101);
    EXPECT_EQ(none.tier, InspectionRewardTier::Bad);
    EXPECT_EQ(none.scoreThreshold, 0);
    EXPECT_EQ(none.rankingScore, 0);
    EXPECT_EQ(none.resultText, "");
    EXPECT_EQ(none.resultTextColor, engine::Color::Clear());
}

// A score of 40 fits under both thresholds. They have to be listed in rising order for the nearest
// tier to win.
TEST_F(GameConfigTest, GetRewardFollowsArrayOrderNotTheSmallestThreshold) {
    config->inspectionRewards = {Tier(InspectionRewardTier::Good, 90, 2), Tier(InspectionRewardTier::Bad, 50, 1)};
    EXPECT_EQ(config->GetReward(40).scoreThreshold, 90);
}

TEST_F(GameConfigTest, QueueUpgradeCostNeverFallsBelowTheBasePrice) {
    // The prices fit 300 x n^1.5 with the fraction dropped, such as 848.5 for 2. For n = 0 that
    // gives 0, and the base price of 300 applies.
    const std::pair<int, int> cases[] = {{0, 300}, {1, 300}, {2, 848}, {3, 1558}};
    for (auto [bought, price] : cases) {
        GameState::saveData().queueUpgradeBoughtCount = bought;
        EXPECT_EQ(config->GetQueueUpgradeCost(), price) << bought;
    }
}

TEST_F(GameConfigTest, TimeSkipCostRoundsUpAndIsNeverNegative) {
    struct Case {
        float perSecond;
        float seconds;
        int cost;
    };
    // 0.5 x 10.2 is 5.1 and costs 6, while an exact 5 stays 5. A negative time or rate costs 0
    // rather than paying something back.
    const Case cases[] = {{0.5f, 10.2f, 6}, {0.5f, 10.0f, 5}, {0.5f, 0.01f, 1}, {0.5f, 0.0f, 0},
                          {0.5f, -30.0f, 0}, {-1.0f, 10.0f, 0}, {0.0f, 100.0f, 0}};
    for (const auto& c : cases) {
        config->timeSkipCostPerSecond = c.perSecond;
        EXPECT_EQ(config->CalculateTimeSkipCost(c.seconds), c.cost) << c.perSecond << " x " << c.seconds;
    }
}

TEST_F(GameConfigTest, NextSpawnIntervalRepeatsTheLastEntry) {
    config->spawnIntervals = {30.0f, 60.0f, 120.0f};
    GameState::bonusMultipliers().queueSpeedMultiplier = 0.5f;
    // Half of 30, 60 and 120. A count of 7 lies past the end and uses the last entry, and -1 uses
    // the first.
    const std::pair<int, float> cases[] = {{0, 15.0f}, {1, 30.0f}, {2, 60.0f}, {7, 60.0f}, {-1, 15.0f}};
    for (auto [spawned, interval] : cases) {
        GameState::saveData().dailySpawnedCount = spawned;
        EXPECT_FLOAT_EQ(config->NextSpawnInterval(), interval) << spawned;
    }
}

TEST_F(GameConfigTest, EmptySpawnIntervalsReportOnceAndUseTheFixedInterval) {
    LogCapture log;
    config->spawnIntervals.clear();
    GameState::bonusMultipliers().queueSpeedMultiplier = 0.5f;
    EXPECT_FLOAT_EQ(config->NextSpawnInterval(), GameConfig::FallbackSpawnInterval * 0.5f);
    EXPECT_FLOAT_EQ(config->NextSpawnInterval(), GameConfig::FallbackSpawnInterval * 0.5f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("spawnIntervals"));
}

TEST_F(GameConfigTest, AFreshAssetCarriesOneSpawnInterval) {
    GameConfig fresh;
    ASSERT_EQ(fresh.spawnIntervals.size(), 1u);
    EXPECT_GT(fresh.spawnIntervals[0], 0.0f);
}

TEST_F(GameConfigTest, RandomContrabandTypeWalksTheWeights) {
    config->contrabandTypeChances = {{ContrabandType::Cash, 0},
                                     {ContrabandType::Alcohol, 0},
                                     {ContrabandType::Tobacco, 10},
                                     {ContrabandType::Drugs, 0}};
    // One number per call. The draw of 0 must pass over the zero-weight entries before Tobacco,
    // and 1 lies beyond the whole weight.
    engine::Random::UseScripted().Floats({0.0f, 0.5f, 0.999f, 1.0f});
    EXPECT_EQ(config->GetRandomContrabandType(), ContrabandType::Tobacco);
    EXPECT_EQ(config->GetRandomContrabandType(), ContrabandType::Tobacco);
    EXPECT_EQ(config->GetRandomContrabandType(), ContrabandType::Tobacco);
    EXPECT_EQ(config->GetRandomContrabandType(), ContrabandType::None);  // a draw of exactly 1
}

TEST_F(GameConfigTest, RandomContrabandTypeSplitsByWeight) {
    config->contrabandTypeChances = {{ContrabandType::Cash, 1}, {ContrabandType::Drugs, 3}};
    // Of a total weight of 4, Cash takes the first quarter, so the draws lie just on both sides of
    // 0.25.
    engine::Random::UseScripted().Floats({0.24f, 0.26f});
    EXPECT_EQ(config->GetRandomContrabandType(), ContrabandType::Cash);
    EXPECT_EQ(config->GetRandomContrabandType(), ContrabandType::Drugs);
    config->contrabandTypeChances.clear();
    EXPECT_EQ(config->GetRandomContrabandType(), ContrabandType::None);
}

}  // namespace
