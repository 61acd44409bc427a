// The tool screen: which offers it shows in each state of the shown tool, and what its buttons do.
#include "game/UI/Tools/ItemView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/BaseScreenFixture.h"
#include "game/GameState/GameConfig.h"
#include "game/UI/Tools/ItemTemplate.h"
#include "game/Utility/TimeUtility.h"

namespace {

class ItemViewTest : public BaseScreenTest {
protected:
    void SetUp() override {
        BaseScreenTest::SetUp();
        for (ItemType type : {ItemType::Knife, ItemType::Axe, ItemType::Blunt})
            definitions.push_back(MakeItemDefinition(static_cast<int>(type) + 1, "Tool", type, 3));
        knife = AddItem(definitions[0]);
        axe = AddItem(definitions[1]);
        blunt = AddItem(definitions[2]);
        road = MakeBuildingDefinition(7, "bld_road_name", BuildingBonusType::DailyQueueLimit, 5);
        roadBuilding = AddBuilding(road);
    }
    ItemView& Open() {
        auto* view = engine::Instantiate<ItemView>(ItemTemplate::Screen());
        view->levelData = levels;
        view->shopView = Shop();
        view->RefreshUI();
        return *view;
    }

    std::vector<std::shared_ptr<ItemDefinition>> definitions;  // the tools' links are weak
    std::shared_ptr<Item> knife, axe, blunt;
    std::shared_ptr<BuildingDefinition> road;
    std::shared_ptr<Building> roadBuilding;
};

TEST_F(ItemViewTest, OpensOnTheAxeAndTheTabsShowEachTool) {
    ItemView& view = Open();
    EXPECT_EQ(view.Shown(), axe);
    view.ShowKnife();
    EXPECT_EQ(view.Shown(), knife);
    EXPECT_EQ(TextOf(view.nameText), "Pocket knife");
    EXPECT_EQ(TextOf(view.levelText), "1");
    EXPECT_EQ(TextOf(view.durabilityText), "10");
    EXPECT_EQ(TextOf(view.dmgText), "1");
    view.ShowBlunt();
    EXPECT_EQ(view.Shown(), blunt);

    knife->durability = 2.5f;
    view.ShowKnife();
    EXPECT_EQ(TextOf(view.durabilityText), "2.5");
    EXPECT_FLOAT_EQ(view.durabilitySlider->fillAmount, 0.25f);
}

TEST_F(ItemViewTest, OffersFollowTheToolsStateAndListExactlyTheUnmetRequirements) {
    struct Case {
        const char* state;
        int money, playerLevel, roadLevel;  // the road's level 0-based
        bool repairing;
        int level;
        bool maxPanel, buttonOn;
        std::string requirement;  // empty: hidden
        bool priceRed;
    };
    const std::vector<Case> cases{
        {"can upgrade", 500, 4, 2, false, 0, false, true, "", false},
        {"missing money", 499, 4, 2, false, 0, false, true, "", true},
        {"missing level", 500, 3, 2, false, 0, false, false, "Required: player level 4. ", false},
        {"missing building", 500, 4, 1, false, 0, false, false, "Required: Access road level 3.", false},
        {"both missing", 500, 3, 1, false, 0, false, false, "Required: player level 4. Access road level 3.", false},
        {"running repair", 500, 4, 2, true, 0, false, false, "", false},
        {"done", 500, 4, 2, false, 2, true, false, "", false},
    };
    ItemDefinition& def = *axe->definition;
    def.levels[0].neededLevel = 4;
    def.levels[0].neededBuilding = engine::AssetRef<BuildingDefinition>(road);
    def.levels[0].neededBuildingLevel = 3;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GameState::saveData().money = c.money;
        SetPlayerLevel(c.playerLevel);
        roadBuilding->currentLevel = c.roadLevel;
        axe->isRepairing = c.repairing;
        axe->level = c.level;
        ItemView& view = Open();
        EXPECT_EQ(Shown(view.maxLvlPanel), c.maxPanel);
        EXPECT_EQ(Shown(view.upgradePanel), !c.maxPanel);
        EXPECT_EQ(Shown(view.repairingPanel), c.repairing);
        EXPECT_EQ(Shown(view.repairPanel), !c.repairing);
        if (!c.maxPanel) {
            EXPECT_EQ(view.upgradeButton->interactable(), c.buttonOn);
            EXPECT_EQ(view.upgradeRequirementText->sceneObject().activeSelf(), !c.requirement.empty());
            if (!c.requirement.empty()) {
                EXPECT_EQ(TextOf(view.upgradeRequirementText), c.requirement);
            }
            EXPECT_EQ(view.upgradeCostText->color, c.priceRed ? view.redColor : view.whiteColor);
        }
        view.CloseView(false);
        Frames();
    }
}

TEST_F(ItemViewTest, UpgradeAndRepairPayOrOpenTheShop) {
    ItemView& view = Open();
    GameState::saveData().money = 99;
    view.StartRepair();
    view.Upgrade();
    EXPECT_EQ(shopsOpened, 2);
    EXPECT_FALSE(axe->isRepairing);
    EXPECT_EQ(axe->level, 0);

    GameState::saveData().money = 600;
    axe->durability = 0;
    view.Upgrade();
    EXPECT_EQ(axe->level, 1);
    EXPECT_EQ(TextOf(view.levelText), "2");
    EXPECT_EQ(TextOf(view.durabilityText), "20");  // an upgrade comes out whole

    view.StartRepair();
    ASSERT_TRUE(axe->isRepairing);
    EXPECT_EQ(GameState::saveData().money, 0);
    EXPECT_TRUE(Shown(view.repairingPanel));
    EXPECT_FALSE(Shown(view.repairPanel));
    EXPECT_EQ(shopsOpened, 2);
}

TEST_F(ItemViewTest, AdHalvingMovesTheRepairWindowAndPremiumFinishesIt) {
    GameConfig::Instance().timeSkipCostPerSecond = 0.5f;
    axe->definition->levels[0].repairTime = 600;
    GameState::saveData().money = 100;
    ItemView& view = Open();
    view.StartRepair();
    engine::Clock::Advance(100 * Second);
    Frames();  // a frame's time later
    const int64_t left = axe->repairEndTimestamp - TimeUtility::Now();
    EXPECT_NEAR(TimeUtility::ToSeconds(left), 500.0f, 0.1f);
    EXPECT_EQ(TextOf(view.progressText), TimeUtility::FormatTimeWithLetters(left));
    EXPECT_EQ(TextOf(view.instantRepairCostText), std::to_string(GameConfig::Instance().CalculateTimeSkipCost(left)));

    view.speedUpButton->SetInteractable(true);
    view.AdWatched();  // 600 s started 100 s ago: ends 200 s from now
    EXPECT_FALSE(view.speedUpButton->interactable());
    EXPECT_EQ(axe->repairEndTimestamp - TimeUtility::Now(), left - 300 * Second);
    Frames();
    EXPECT_NEAR(view.progressSlider->fillAmount, 400.0f / 600.0f, 0.001f);

    GameState::saveData().premiumMoney = GameConfig::Instance().CalculateTimeSkipCost(
        axe->repairEndTimestamp - TimeUtility::Now()) - 1;  // about 200 s: 100
    const int shortBy1 = GameState::saveData().premiumMoney;
    view.FinishRepairNow();
    EXPECT_EQ(GameState::saveData().premiumMoney, shortBy1);
    GameState::saveData().premiumMoney = shortBy1 + 1;
    view.FinishRepairNow();
    EXPECT_EQ(GameState::saveData().premiumMoney, 0);
    EXPECT_EQ(axe->repairEndTimestamp, TimeUtility::Now());

    axe->durability = 0;
    axe->FinishRepair();  // what the timers do on the next frame
    EXPECT_TRUE(Shown(view.repairPanel));
    EXPECT_EQ(TextOf(view.durabilityText), "10");
}

TEST_F(ItemViewTest, SecondHalvingBeforeTheEndCompletesTheRepairWindow) {
    axe->definition->levels[0].repairTime = 600;
    GameState::saveData().money = 100;
    ItemView& view = Open();
    view.StartRepair();
    engine::Clock::Advance(100 * Second);
    view.AdWatched();
    view.AdWatched();
    EXPECT_LE(axe->repairEndTimestamp, TimeUtility::Now());
}

}  // namespace
