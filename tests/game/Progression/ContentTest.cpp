// The shipped progression content: every bonus kind has a building, every tool type a tool, the
// level table is long enough, and every text key has a text in both locales.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "game/Buildings/BuildingsList.h"
#include "game/Equipment/ItemsList.h"
#include "game/GameState/GameState.h"
#include "game/GameState/GameAssets.h"
#include "game/PlayerLevelData.h"
#include "engine/Json/Json.h"
#include "engine/Resources/Resources.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(CHECKPOINT_SOURCE_DIR) / "content";

// Loads the game content for each test and keeps both language tables, keyed by locale, so
// ExpectText can check a key in all of them at once.
class ShippedContent : public testing::Test {
protected:
    void SetUp() override {
        LoadGameContent(kContent.string());
        for (const char* locale : {"en", "de"}) {
            std::ifstream file(kContent / "localization" / locale / "Lang.json");
            tables[locale] = engine::Json::parse(file);
        }
    }
    // A key fails if it is absent, is not a string or is empty. The checks are non-fatal, so one
    // run reports each locale that lacks the text.
    void ExpectText(const std::string& key) {
        for (auto& [locale, table] : tables) {
            auto it = table.find(key);
            EXPECT_TRUE(it != table.end() && it->is_string() && !it->get<std::string>().empty())
                << locale << " lacks " << key;
        }
    }
    std::map<std::string, engine::Json> tables;
};

}  // namespace

TEST_F(ShippedContent, BuildingsCoverEveryBonusKindWithThreeToFiveLevels) {
    auto list = engine::Resources::Load<BuildingsList>("BuildingsList");
    ASSERT_TRUE(list);
    // Kinds may repeat between buildings, so they are just collected here and compared as a whole
    // at the end. Ids must be unique, which the insert result below checks.
    std::set<int> kinds;
    std::set<int> ids;
    for (int i = 0; i < list->Count(); ++i) {
        auto def = (*list)[i];
        ASSERT_TRUE(def) << "element " << i;
        EXPECT_TRUE(ids.insert(def->id).second) << def->name;
        kinds.insert(static_cast<int>(def->bonusType));
        EXPECT_GE(def->levels.size(), 3u) << def->name;
        EXPECT_LE(def->levels.size(), 5u) << def->name;
        for (const auto& key : {def->buildingName, def->description, def->descriptionMaxLvl, def->effectDescription})
            ExpectText(key);
        // The last level is left out, since there is nothing above it to pay or wait for: with
        // four levels, indices 0 to 2 are checked. Writing j + 1 < size rather than j < size - 1
        // also keeps an empty list from wrapping around to a huge unsigned bound.
        for (size_t j = 0; j + 1 < def->levels.size(); ++j) {
            const auto& level = def->levels[j];
            EXPECT_GT(level.upgradeCost, 0) << def->name << " " << j;
            EXPECT_GT(level.upgradeTime, 0.0f) << def->name << " " << j;
            // An empty wanted name means the level requires no building. A name that is set must
            // resolve to a loaded asset, so a misspelt reference fails here.
            if (!level.neededBuilding.WantedName().empty()) {
                EXPECT_TRUE(level.neededBuilding) << def->name << " " << j;
            }
        }
    }
    // Exact equality works both ways: a kind without a building fails, and so does a building
    // whose kind lies outside 1 to 7.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ShippedContent, ToolsCoverEveryTypeWithThreeToFiveLevels) {
    auto list = engine::Resources::Load<ItemsList>("ItemsList");
    ASSERT_TRUE(list);
    std::set<int> types;
    for (int i = 0; i < list->Count(); ++i) {
        auto def = (*list)[i];
        ASSERT_TRUE(def) << "element " << i;
        // Unlike building kinds, a tool type may occur once only, so a second tool of the same
        // type fails on insert.
        EXPECT_TRUE(types.insert(static_cast<int>(def->type)).second) << def->name;
        EXPECT_GE(def->levels.size(), 3u) << def->name;
        EXPECT_LE(def->levels.size(), 5u) << def->name;
        // Here the last level is checked too, because durability and a name matter at each level,
        // not just when upgrading.
        for (const auto& level : def->levels) {
            EXPECT_GT(level.maxDurability, 0) << def->name;
            ExpectText(level.name);
        }
    }
    EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
}

TEST_F(ShippedContent, LevelTableIsAscendingWithAtLeastTwentyLevels) {
    auto table = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    ASSERT_TRUE(table);
    ASSERT_GE(table->MaxLevel(), 20);
    // Strictly ascending: two equal thresholds would leave a level that no experience value can
    // land on.
    for (size_t i = 1; i < table->levelData.size(); ++i)
        EXPECT_GT(table->levelData[i].expNeeded, table->levelData[i - 1].expNeeded) << i;
}

TEST_F(ShippedContent, NotificationTextsExist) {
    for (const char* key : {"notif_building", "notif_item", "notif_transport"}) ExpectText(key);
}

// Plays the upgrade rules to their end on the real content. Costs and waiting times are not spent;
// levels are raised directly whenever CanUpgrade agrees, so what is tested is whether the
// requirements can be met at all.
TEST_F(ShippedContent, EveryBuildingAndToolCanReachItsLastLevel) {
    auto buildings = engine::Resources::Load<BuildingsList>("BuildingsList");
    auto items = engine::Resources::Load<ItemsList>("ItemsList");
    auto table = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    ASSERT_TRUE(buildings && items && table);
    for (int i = 0; i < buildings->Count(); ++i) {
        auto building = std::make_shared<Building>();
        building->definition = engine::AssetRef<BuildingDefinition>((*buildings)[i]);
        GameState::saveData().buildings.push_back(building);
    }
    items->FillEquipment();
    GameState::saveData().experience = table->levelData.back().expNeeded;  // the top level

    // Upgrade whatever the requirements allow until nothing moves: no requirement may wait on itself.
    for (bool moved = true; moved;) {
        moved = false;
        for (auto& building : GameState::saveData().buildings) {
            if (!building->CanUpgrade(*table)) continue;
            building->currentLevel += 1;
            moved = true;
        }
    }
    // Two buildings that wait on each other would both have stopped early and show up here by
    // name.
    for (auto& building : GameState::saveData().buildings) EXPECT_TRUE(building->IsMaxLevel()) << building->definition->name;
    // Tools go after the buildings, so by now those have risen as far as they can.
    for (auto& item : GameState::saveData().equipment) {
        while (item->CanUpgrade(*table)) item->level += 1;
        EXPECT_TRUE(item->IsMaxLevel()) << item->definition->name;
    }
}
