/*
 * Checks how content files become linked assets and how the cached configuration follows the
 * registry. The first test writes small JSON files into a temporary folder, loads them with
 * LoadGameContent and compares the linked pointers. The second registers configurations by hand
 * and replaces one with another.
 */
#include "game/GameState/GameAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/Buildings/BuildingsList.h"
#include "game/Equipment/ItemsList.h"
#include "game/GameState/GameConfig.h"
#include "engine/Resources/Resources.h"
#include "game/GameState/GameStateFixture.h"

namespace {

namespace fs = std::filesystem;

class GameAssetsTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so differently named tests do not share a folder;
        // leftovers of a broken-off run are removed first.
        root = fs::temp_directory_path() /
               ("game_assets_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& file, const std::string& text) {
        // Without the folder the stream would not open and the text would be lost without an
        // error.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    fs::path root;
};

TEST_F(GameAssetsTest, ListsAndDefinitionsLinkByName) {
    Write("buildings/Office.json", R"({"type": "BuildingDefinition", "name": "Office", "id": 1, "bonusType": 3,
        "levels": [{"bonusValue": 1}, {"bonusValue": 0.5, "neededBuilding": "Prison"}]})");
    Write("buildings/Prison.json", R"({"type": "BuildingDefinition", "name": "Prison", "id": 2, "bonusType": 6})");
    Write("buildings/Buildings.json", R"({"type": "BuildingsList", "name": "Buildings", "elements": ["Office", "Prison"]})");
    Write("equipment/Knife.json", R"({"assetType": "ItemDefinition", "name": "Knife", "id": 5, "type": 1,
        "levels": [{"maxDurability": 10, "neededBuilding": "Office"}]})");
    Write("equipment/Items.json", R"({"type": "ItemsList", "name": "Items", "elements": ["Knife"]})");
    Write("localization/en.json", R"({"not": "an asset"})");  // outside the asset folders
    LogCapture log;
    // Two buildings, one tool and the two lists make 5; the localization file is not counted.
    EXPECT_EQ(LoadGameContent(root.string()), 5);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().second;

    auto buildings = engine::Resources::Load<BuildingsList>("Buildings");
    ASSERT_TRUE(buildings);
    ASSERT_EQ(buildings->Count(), 2);
    auto office = buildings->Get(1);
    ASSERT_TRUE(office);
    // Compares addresses: the link must lead to the very object in the list, not to an equal copy.
    EXPECT_EQ(office->levels[1].neededBuilding.get(), buildings->Get(2).get());
    auto knife = engine::Resources::Load<ItemsList>("Items")->Get(5);
    ASSERT_TRUE(knife);
    EXPECT_EQ(knife->levels[0].neededBuilding.get(), office.get());
    EXPECT_EQ(knife->type, ItemType::Axe);
}

TEST(ScriptableSingletonCache, ReloadsOnceTheCachedAssetIsGone) {
    auto first = std::make_shared<GameConfig>();
    first->startMoney = 1;
    engine::Resources::Add(first);
    EXPECT_EQ(GameConfig::Instance().startMoney, 1);
    engine::Resources::UnloadAll();
    // Both owners must let go, the registry and this pointer, or the first asset would stay alive.
    first.reset();
    auto second = std::make_shared<GameConfig>();
    second->startMoney = 2;
    engine::Resources::Add(second);
    EXPECT_EQ(GameConfig::Instance().startMoney, 2);
}

}  // namespace
