// The building screen: which offer it shows in each state, what its texts receive, its level
// track, and what its buttons do.
#include "game/UI/Building/BuildingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/BaseScreenFixture.h"
#include "game/GameState/GameConfig.h"
#include "game/UI/Building/BuildingTemplate.h"
#include "game/UI/Palette.h"
#include "game/Utility/TimeUtility.h"
#include "engine/UI/SpriteFactory.h"

namespace {

class BuildingViewTest : public BaseScreenTest {
protected:
    BuildingView& Open(const std::shared_ptr<Building>& building) {
        auto* view = engine::Instantiate<BuildingView>(BuildingTemplate::Screen());
        view->playerLevel = levels;
        view->shopView = Shop();
        view->Init(building);
        return *view;
    }
    enum class Offer { Upgrade, Running, Max };
    static Offer OfferShown(const BuildingView& view) {
        EXPECT_EQ(Shown(view.upgradePanel) + Shown(view.inProgressPanel) + Shown(view.lvlMaxPanel), 1);
        return Shown(view.inProgressPanel) ? Offer::Running : Shown(view.lvlMaxPanel) ? Offer::Max : Offer::Upgrade;
    }
};

TEST_F(BuildingViewTest, OfferFollowsTheBuildingsStateAndListsExactlyTheUnmetRequirements) {
    struct Case {
        const char* state;
        int money, playerLevel, roadLevel;  // the road's level 0-based
        bool upgrading;
        int level;
        Offer offer;
        bool buttonOn;
        std::string requirement;  // empty: hidden
        bool priceRed;
    };
    const std::vector<Case> cases{
        {"can upgrade", 300, 4, 2, false, 0, Offer::Upgrade, true, "", false},
        {"missing money", 299, 4, 2, false, 0, Offer::Upgrade, true, "", true},
        {"missing level", 300, 3, 2, false, 0, Offer::Upgrade, false, "Required: player level 4. ", false},
        {"missing building", 300, 4, 1, false, 0, Offer::Upgrade, false, "Required: Access road level 3.", false},
        {"both missing", 300, 3, 1, false, 0, Offer::Upgrade, false, "Required: player level 4. Access road level 3.", false},
        {"running", 300, 4, 2, true, 0, Offer::Running, true, "", false},
        {"done", 300, 4, 2, false, 2, Offer::Max, true, "", false},
    };
    auto road = MakeBuildingDefinition(2, "bld_road_name", BuildingBonusType::DailyQueueLimit, 5);
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    def->levels[0].neededLevel = 4;
    def->levels[0].neededBuilding = engine::AssetRef<BuildingDefinition>(road);
    def->levels[0].neededBuildingLevel = 3;
    auto other = AddBuilding(road);
    auto building = AddBuilding(def);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GameState::saveData().money = c.money;
        SetPlayerLevel(c.playerLevel);
        other->currentLevel = c.roadLevel;
        building->isUpgrading = c.upgrading;
        building->currentLevel = c.level;
        BuildingView& view = Open(building);
        ASSERT_EQ(OfferShown(view), c.offer);
        if (c.offer == Offer::Upgrade) {
            EXPECT_EQ(view.upgradeButton->interactable(), c.buttonOn);
            EXPECT_EQ(view.upgradeRequirementText->sceneObject().activeSelf(), !c.requirement.empty());
            if (!c.requirement.empty()) {
                EXPECT_EQ(TextOf(view.upgradeRequirementText), c.requirement);
            }
            EXPECT_EQ(TextOf(view.costText), "300");
            EXPECT_EQ(view.costText->color, c.priceRed ? view.redColor : view.whiteColor);
            EXPECT_EQ(TextOf(view.timeText), "10m 00s");
        }
        view.CloseView(false);
        Frames();
    }
}

TEST_F(BuildingViewTest, EffectAndNextLevelTextsReceiveTheirNumbers) {
    struct Case {
        const char* key;
        BuildingBonusType type;
        std::vector<float> bonuses;  // per level; the building stands at level 1
        std::string effect, description;
        float effectValue;  // what a plain "{0}" would show
    };
    GameConfig::Instance().baseStorageCapacity = 2;
    const std::vector<Case> cases{
        // A percentage for the effect; the raw next value for every kind but the energy recharge.
        {"office", BuildingBonusType::Reward, {0.1f, 0.05f, 0.05f}, "Inspection rewards: +15%",
         "Next level: rewards grow by a further 0.05 of their value", 15},
        {"canteen", BuildingBonusType::EnergyRecharge, {0, 0.25f, 0.5f}, "Energy recharge: +25%",
         "Next level: energy recharges 50% faster", 25},
        {"warehouse", BuildingBonusType::StorageSlot, {1, 2, 4}, "Warehouse slots: 5", "Next level: +4 warehouse slots", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GameState::saveData().buildings.clear();
        auto def = MakeBuildingDefinition(1, "bld_" + std::string(c.key) + "_name", c.type, 3);
        def->description = "bld_" + std::string(c.key) + "_desc";
        def->effectDescription = "bld_" + std::string(c.key) + "_effect";
        for (size_t i = 0; i < c.bonuses.size(); ++i) def->levels[i].bonusValue = c.bonuses[i];
        BuildingView& view = Open(AddBuilding(def, 1));
        EXPECT_EQ(TextOf(view.effectText), c.effect);
        EXPECT_EQ(TextOf(view.descriptionText), c.description);
        EXPECT_EQ(BuildingView::EffectValue(*def), c.effectValue);
        view.CloseView(false);
        Frames();
    }
}

TEST_F(BuildingViewTest, LevelTrackHasADotPerLevelAndASingleLevelFillsItWithoutDividingByZero) {
    struct Case {
        int levelCount, level;
        std::vector<bool> gold;
        float fill;
    };
    for (const Case& c : std::vector<Case>{{4, 1, {true, true, false, false}, 1.0f / 3.0f}, {1, 0, {true}, 1.0f}}) {
        SCOPED_TRACE(c.levelCount);
        GameState::saveData().buildings.clear();
        auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, c.levelCount);
        BuildingView& view = Open(AddBuilding(def, c.level));
        const float width = view.dotsHolder->rect().width;
        ASSERT_GT(width, 0.0f);
        std::vector<engine::UI::Image*> dots;
        for (size_t i = 0; i < view.dotsHolder->sceneObject().childCount(); ++i)
            if (auto* child = view.dotsHolder->sceneObject().GetChild(i); child->activeSelf())
                dots.push_back(child->GetComponent<engine::UI::Image>());
        ASSERT_EQ(dots.size(), c.gold.size());
        for (size_t i = 0; i < dots.size(); ++i) {
            EXPECT_EQ(dots[i]->sprite, c.gold[i] ? view.goldDot : view.notGoldDot) << i;
            const float x = dots[i]->sceneObject().GetTransform<engine::UI::RectTransform>()->anchoredPosition.x;
            EXPECT_FLOAT_EQ(x, c.levelCount > 1 ? width / float(c.levelCount - 1) * float(i) : width) << i;
        }
        EXPECT_FLOAT_EQ(view.levelSlider->fillAmount, c.fill);
        view.RefreshUI();  // the dots are handed back and out again, not added
        EXPECT_EQ(view.dotsHolder->sceneObject().childCount(), c.gold.size());
        view.CloseView(false);
        Frames();
    }
}

TEST_F(BuildingViewTest, UpgradeStartsAndShowsProgressOrOpensTheShopWhenMoneyIsShort) {
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    auto building = AddBuilding(def);
    GameState::saveData().money = 299;
    BuildingView& view = Open(building);
    view.Upgrade();
    EXPECT_EQ(shopsOpened, 1);
    EXPECT_FALSE(building->isUpgrading);
    EXPECT_EQ(GameState::saveData().money, 299);

    view.shopView = {};  // no shop in the game: the refusal opens nothing
    view.Upgrade();
    EXPECT_EQ(shopsOpened, 1);

    GameState::saveData().money = 300;
    view.Upgrade();
    ASSERT_TRUE(building->isUpgrading);
    EXPECT_EQ(GameState::saveData().money, 0);
    EXPECT_EQ(OfferShown(view), Offer::Running);

    GameConfig::Instance().timeSkipCostPerSecond = 0.5f;
    engine::Clock::Advance(150 * Second);
    Frames();  // a frame's time later
    const auto left = [&] { return building->upgradeEndTimestamp - TimeUtility::Now(); };
    EXPECT_NEAR(view.progressSlider->fillAmount, 0.25f, 0.001f);
    EXPECT_EQ(TextOf(view.progressText), TimeUtility::FormatTimeWithLetters(left()));
    EXPECT_EQ(TextOf(view.instantUpgradeCostText), std::to_string(GameConfig::Instance().CalculateTimeSkipCost(left())));

    // The ad's reward moves the window back by half the whole duration and spends the button.
    view.spedUpButton->SetInteractable(true);
    view.AdWatched();
    EXPECT_FALSE(view.spedUpButton->interactable());
    Frames();
    EXPECT_NEAR(view.progressSlider->fillAmount, 0.75f, 0.001f);
    EXPECT_NEAR(TimeUtility::ToSeconds(left()), 150.0f, 0.1f);

    GameState::saveData().premiumMoney = building->FinishNowCost();
    view.FinishNow();
    EXPECT_EQ(GameState::saveData().premiumMoney, 0);
    EXPECT_EQ(building->upgradeEndTimestamp, TimeUtility::Now());

    building->FinishUpgrade();  // what the timers do on the next frame
    EXPECT_EQ(OfferShown(view), Offer::Upgrade);
    EXPECT_EQ(TextOf(view.levelText), "2");
}

TEST_F(BuildingViewTest, AnotherBuildingsUpgradeLeavesTheScreenAlone) {
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    auto other = AddBuilding(MakeBuildingDefinition(2, "bld_road_name", BuildingBonusType::DailyQueueLimit, 3));
    auto building = AddBuilding(def);
    BuildingView& view = Open(building);
    view.levelText->SetText("untouched");
    other->FinishUpgrade();
    EXPECT_EQ(TextOf(view.levelText), "untouched");
    building->FinishUpgrade();
    EXPECT_EQ(TextOf(view.levelText), "2");
}

}  // namespace
