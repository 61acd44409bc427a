/*
 * Checks lookup and random choice in lists of definitions, and how a singleton asset is found. The
 * list tests fill a building list through the fixture and compare the returned pointers. The
 * singleton tests register assets, or none, and then look at both the instance and the log. Each
 * of those expects the search to start afresh, so an instance kept from one test would break the
 * next.
 */
#include "game/Utility/ScriptableList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Buildings/BuildingsList.h"
#include "game/GameState/GameConfig.h"
#include "engine/Core/Random.h"
#include "engine/Resources/Resources.h"
#include "game/GameState/GameStateFixture.h"

namespace {

class ScriptableListTest : public testing::Test {
protected:
    // The definition goes into the list and into owned at the same position, so a test can name an
    // expected element by its index.
    std::shared_ptr<BuildingDefinition> Add(int id) {
        auto definition = std::make_shared<BuildingDefinition>();
        definition->id = id;
        owned.push_back(definition);
        list.elements.emplace_back(definition);
        return definition;
    }
    BuildingsList list;
    std::vector<std::shared_ptr<BuildingDefinition>> owned;
};

TEST_F(ScriptableListTest, GetReturnsTheFirstOfDuplicateIds) {
    auto first = Add(4);
    Add(4);
    EXPECT_EQ(list.Get(4), first);
    EXPECT_EQ(list.Get(5), nullptr);
    EXPECT_EQ(list.Count(), 2);
    // The index operator goes by position and not by id, which makes it the way to reach the
    // second of two duplicates.
    EXPECT_EQ(list[1], owned[1]);
}

TEST_F(ScriptableListTest, GetRandomWithOnlyTheExcludedElementIsNull) {
    auto only = Add(1);
    // Exclusion compares the element itself, and null excludes nothing.
    EXPECT_EQ(list.GetRandom(only.get()), nullptr);
    EXPECT_EQ(list.GetRandom(nullptr), only);
    BuildingsList empty;
    EXPECT_EQ(empty.GetRandom(nullptr), nullptr);
}

TEST_F(ScriptableListTest, GetRandomShufflesWithPartnersOverTheWholeRange) {
    Add(0);
    Add(1);
    Add(2);
    // swaps (0,2), (1,1), (2,2) give the order 2, 1, 0
    auto& random = engine::Random::UseScripted().Ints({2, 1, 2});
    // The order starts with the excluded element 2, so the walk moves on to 1. Three draws for
    // three elements show that the shuffle is finished before the walk begins.
    EXPECT_EQ(list.GetRandom(owned[2].get()), owned[1]);
    EXPECT_EQ(random.IntDraws(), 3);
}

TEST(ScriptableSingleton, TwoAssetsGiveTheWarningAndTheFirst) {
    LogCapture log;
    auto first = std::make_shared<GameConfig>();
    first->startMoney = 1;
    auto second = std::make_shared<GameConfig>();
    engine::Resources::Add(first);
    engine::Resources::Add(second);
    EXPECT_EQ(&GameConfig::Instance(), first.get());
    // The message is matched as it is written, spelling included.
    EXPECT_TRUE(log.Contains("Found more than one SciptableSingleton of T. Returning the first one"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST(ScriptableSingleton, NoAssetGivesTheErrorAndDefaultsOnce) {
    LogCapture log;
    GameConfig& config = GameConfig::Instance();
    EXPECT_EQ(config.startMoney, 10000);
    EXPECT_EQ(config.wrongDecisionPenalty, -200);
    EXPECT_EQ(config.spawnIntervals.size(), 1u);
    // The second request returns the same object and logs nothing more, which is why one error is
    // counted below.
    EXPECT_EQ(&GameConfig::Instance(), &config);
    EXPECT_TRUE(log.Contains("Did not find instance of a T!"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
