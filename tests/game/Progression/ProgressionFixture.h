/*
 * Prepares the surroundings that progression rules act on and offers builders for the objects they
 * use. SetUp fixes the time, loads the texts and redirects messages, analytics and file storage to
 * places a test can inspect. The static Add helpers put buildings and tools into the shared
 * GameState save data, where the rules find them, while the Make helpers just build definitions.
 * Derived fixtures have to call this SetUp first and this TearDown last.
 */
#pragma once
// A clean game state, a fixed clock, English texts, recorded toasts and analytics, and a data
// folder of its own for every test of the progression rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Buildings/Building.h"
#include "game/Buildings/BuildingDefinition.h"
#include "game/Equipment/Item.h"
#include "game/Equipment/ItemDefinition.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/PlayerLevelData.h"
#include "game/ProgressionHooks.h"
#include "game/analytics/EventAnalytics.h"
#include "game/analytics/RecordingAnalyticsService.h"
#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"

// The defaulted comparison lets a test compare the whole recorded list with an expected one.
struct Toast {
    std::string text;
    bool showIcon;
    bool operator==(const Toast&) const = default;
};

class ProgressionTest : public testing::Test {
protected:
    static constexpr int64_t Start = 638'700'000'000'000'000;  // a December 2024 afternoon
    // Clock values count 100-nanosecond ticks, so a 600-second upgrade lasts 600 * Second =
    // 6'000'000'000 ticks.
    static constexpr int64_t Second = 10'000'000;

    void SetUp() override {
        engine::Clock::SetFixed(Start);
        LanguageController::Init(std::filesystem::path(CHECKPOINT_SOURCE_DIR) / "content" / "localization", "en");
        EventAnalytics::Init(analytics, AnalyticsSettings{});
        ProgressionHooks::Current().showMessage = [this](const std::string& text, bool icon) {
            toasts.push_back({text, icon});
        };
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id, suite and test name together keep tests that run in parallel out of each
        // other's folders.
        dataDir = std::filesystem::temp_directory_path() /
                  ("progression-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // Process ids are reused, so a folder left by an aborted run could carry the same name.
        // Clearing it first keeps old files from being read as this test's data.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
    }

    void TearDown() override {
        EventAnalytics::Shutdown();
        std::filesystem::remove_all(dataDir);
    }

    // A table whose thresholds make experience e land on level (e / 100) + 1, up to 30.
    static PlayerLevelData LevelTable() {
        PlayerLevelData table;
        for (int i = 1; i <= 30; ++i) table.levelData.push_back(LevelData{i * 100, 0, 0, ""});
        return table;
    }
    // The inverse of LevelTable, for levels 1 to 30: level 6 stores 500, whose first higher
    // threshold is 600 at index 5, shown as 6.
    static void SetPlayerLevel(int shownLevel) { GameState::saveData().experience = (shownLevel - 1) * 100; }

    // The key serves as both asset name and text key. Each level has the same cost, time and
    // bonus, so a test that needs levels to differ must change them afterwards.
    static std::shared_ptr<BuildingDefinition> MakeBuildingDefinition(int id, const std::string& key,
                                                                      BuildingBonusType type, int levels) {
        auto def = std::make_shared<BuildingDefinition>();
        def->id = id;
        def->name = key;
        def->buildingName = key;
        def->bonusType = type;
        for (int i = 0; i < levels; ++i) {
            BuildingLevel level;
            level.upgradeTime = 600.0f;
            level.upgradeCost = 300;
            level.neededLevel = 1;
            level.bonusValue = 1.0f;
            def->levels.push_back(level);
        }
        return def;
    }
    // The level is a zero-based index: 0 is the first level, which players see as 1. Id and
    // reference are both set, so the building can be matched by either.
    static std::shared_ptr<Building> AddBuilding(const std::shared_ptr<BuildingDefinition>& def, int level = 0) {
        auto building = std::make_shared<Building>();
        building->definitionId = def->id;
        building->definition = engine::AssetRef<BuildingDefinition>(def);
        building->currentLevel = level;
        GameState::saveData().buildings.push_back(building);
        return building;
    }

    static std::shared_ptr<ItemDefinition> MakeItemDefinition(int id, const std::string& name, ItemType type, int levels) {
        auto def = std::make_shared<ItemDefinition>();
        def->id = id;
        def->name = name;
        def->type = type;
        for (int i = 0; i < levels; ++i) {
            ItemDefinition::ItemLevel level;
            // Durability grows with the level, 10, 20, 30, so a test can tell from the value which
            // level was applied.
            level.maxDurability = 10 * (i + 1);
            level.baseDamage = 1.0f;
            // The same knife text keys are used whatever the tool type.
            level.name = "item_knife_" + std::to_string(i + 1);
            level.repairCost = 100;
            level.repairTime = 60.0f;
            level.upgradeCost = 500;
            level.neededLevel = 1;
            def->levels.push_back(level);
        }
        return def;
    }
    static std::shared_ptr<Item> AddItem(const std::shared_ptr<ItemDefinition>& def, int level = 0) {
        auto item = std::make_shared<Item>();
        item->definitionId = def->id;
        item->definition = engine::AssetRef<ItemDefinition>(def);
        item->level = level;
        // A new tool starts undamaged: level 1 gives durability 20. The level indexes the
        // definition without a check, so it must be below the number of levels.
        item->durability = static_cast<float>(def->levels[static_cast<size_t>(level)].maxDurability);
        GameState::saveData().equipment.push_back(item);
        return item;
    }

    // The fixture keeps its own share of the service handed to EventAnalytics, so a test can read
    // the recorded events.
    std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
    std::vector<Toast> toasts;
    std::filesystem::path dataDir;
};
