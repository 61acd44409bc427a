// The authored content folder loads cleanly and makes a playable configuration.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "game/GameState/GameAssets.h"
#include "game/GameState/GameConfig.h"
#include "engine/Resources/Resources.h"
#include "game/GameState/GameStateFixture.h"
#include "game/shop/ShopCatalog.h"

namespace {

class GameContentTest : public testing::Test {
protected:
    void SetUp() override {
        loaded = LoadGameContent(CHECKPOINT_SOURCE_DIR "/content");
    }
    // Built before SetUp runs, so it also hears the messages written while the content loads.
    LogCapture log;
    int loaded = 0;
};

TEST_F(GameContentTest, LoadsWithoutErrorsOrWarnings) {
    // A lower bound, so content can grow; the two assets that must exist exactly once are counted
    // below.
    EXPECT_GE(loaded, 2);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().second;
    EXPECT_EQ(engine::Resources::LoadAll<GameConfig>().size(), 1u);
    EXPECT_EQ(engine::Resources::LoadAll<ShopCatalog>().size(), 1u);
}

TEST_F(GameContentTest, ConfigurationIsPlayable) {
    const GameConfig& config = GameConfig::Instance();
    // Fetching the instance must not log anything either.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(config.spawnIntervals.empty());
    for (float interval : config.spawnIntervals) EXPECT_GT(interval, 0.0f);
    EXPECT_GT(config.maxEnergy, 0);
    EXPECT_GT(config.energyRestorePerMinute, 0.0f);
    EXPECT_GT(config.energyReplenishCost, 0);
    EXPECT_GT(config.adReplenishEnergyAmount, 0);
    EXPECT_GT(config.rewardPerDocumentCheck, 0);
    EXPECT_GT(config.rewardPerFoundContraband, 0);
    EXPECT_GT(config.itemsTransportTime, 0.0f);
    EXPECT_GT(config.smugglerTransportTime, 0.0f);
    EXPECT_GT(config.combinedTransportTime, 0.0f);
    EXPECT_GT(config.timeSkipCostPerSecond, 0.0f);
    EXPECT_GT(config.cargoTypesRange.max, 0);
    EXPECT_FALSE(config.leaderboardID.empty());
    ASSERT_EQ(config.inspectionRewards.size(), 3u);
    // GetReward takes the first threshold at or above the score, so with a lower last threshold a
    // score of 100 would get the empty reward.
    EXPECT_EQ(config.inspectionRewards.back().scoreThreshold, 100);
    // With position 0, rfind can match at the start only, which makes this a prefix test.
    for (const auto& reward : config.inspectionRewards) EXPECT_EQ(reward.resultText.rfind("res_", 0), 0u);
    std::set<ContrabandType> types;
    // Gathered in a set, so order and repeated entries do not matter, but a missing type does.
    for (const auto& chance : config.contrabandTypeChances) types.insert(chance.type);
    EXPECT_EQ(types, (std::set<ContrabandType>{ContrabandType::Cash, ContrabandType::Alcohol,
                                               ContrabandType::Tobacco, ContrabandType::Drugs}));
}

TEST_F(GameContentTest, TheConfigurationFileAuthorsEveryFieldAndNoOther) {
    auto config = engine::Resources::Load<GameConfig>("GameConfig");
    ASSERT_TRUE(config);
    // The loaded asset is written back to JSON to learn its field names. A field left out of the
    // file or a misspelled key makes the two sets differ. The type and name keys are skipped, as
    // they describe the asset and are not among the fields.
    engine::Json written = engine::ToJson(*config);
    std::ifstream in(CHECKPOINT_SOURCE_DIR "/content/config/GameConfig.json");
    engine::Json authored = engine::Json::parse(in);
    std::set<std::string> fields, keys;
    for (auto it = written.begin(); it != written.end(); ++it) fields.insert(it.key());
    for (auto it = authored.begin(); it != authored.end(); ++it)
        if (it.key() != "type" && it.key() != "name") keys.insert(it.key());
    EXPECT_EQ(keys, fields);
}

// Neutral means 1 for the factors, but 0 for queueLimit, which is added to the daily limit.
TEST_F(GameContentTest, ShopCatalogCarriesNeutralMultipliers) {
    auto catalog = engine::Resources::LoadAll<ShopCatalog>().at(0);
    EXPECT_EQ(catalog->bonusMultipliers.expMultiplier, 1.0f);
    EXPECT_EQ(catalog->bonusMultipliers.energyMultiplier, 1.0f);
    EXPECT_EQ(catalog->bonusMultipliers.queueSpeedMultiplier, 1.0f);
    EXPECT_EQ(catalog->bonusMultipliers.queueLimit, 0);
}

}  // namespace
