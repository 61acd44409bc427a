/*
 * Checks the rules of a building upgrade: what it requires, what it costs, how it is shortened and
 * what it announces when it ends. StartUpgrade takes the money and sets the start and end times,
 * SpeedUpByAd and FinishNowForPremium only move those times, and FinishUpgrade raises the level.
 * Levels are counted from 0 in currentLevel but from 1 in requirements. The clock moves only when
 * a test advances it, so end times can be compared exactly.
 */
#include "game/Buildings/Building.h"

#include <gtest/gtest.h>

#include "game/Buildings/BuildingsList.h"
#include "game/GameState/GameConfig.h"
#include "game/Progression/ProgressionFixture.h"

namespace {

class BuildingTest : public ProgressionTest {
protected:
    PlayerLevelData levels = LevelTable();
};

}  // namespace

TEST_F(BuildingTest, LevelAccessorsAtTheEndsOfAThreeLevelBuilding) {
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    auto building = AddBuilding(def);
    // Three records give the levels 0, 1 and 2, so 2 is the highest and has no next one. The
    // addresses are compared, since the accessors return the definition's own records and not
    // copies.
    EXPECT_EQ(building->NextLevel(), &def->levels[1]);
    EXPECT_FALSE(building->IsMaxLevel());
    EXPECT_TRUE(building->CanUpgrade(levels));

    building->currentLevel = 2;
    EXPECT_TRUE(building->IsMaxLevel());
    EXPECT_EQ(building->NextLevel(), nullptr);
    EXPECT_FALSE(building->CanUpgrade(levels));
    EXPECT_EQ(&building->Level(), &def->levels[2]);
}

TEST_F(BuildingTest, RequirementsAreShownLevels) {
    auto required = MakeBuildingDefinition(2, "bld_road_name", BuildingBonusType::DailyQueueLimit, 5);
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    // The requirements for leaving level 0 stand in record 0, not in the record of the level being
    // reached.
    def->levels[0].neededLevel = 4;
    def->levels[0].neededBuilding = engine::AssetRef<BuildingDefinition>(required);
    def->levels[0].neededBuildingLevel = 3;
    auto other = AddBuilding(required);
    auto building = AddBuilding(def);

    struct Case {
        int playerLevel;
        int requiredLevel;  // 0-based
        bool can;
    };
    // The needed building level 3 is a shown level, which is currentLevel 2. The first case meets
    // both limits exactly. The next two miss by one, first the building and then the player. The
    // last two exceed both and miss both.
    for (Case c : std::vector<Case>{{4, 2, true}, {4, 1, false}, {3, 2, false}, {5, 4, true}, {3, 1, false}}) {
        SetPlayerLevel(c.playerLevel);
        other->currentLevel = c.requiredLevel;
        EXPECT_EQ(building->CanUpgrade(levels), c.can) << c.playerLevel << " / " << c.requiredLevel;
    }

    // The required building was added first, so it is the first record. With the player at level
    // 10, its absence alone must block the upgrade.
    GameState::saveData().buildings.erase(GameState::saveData().buildings.begin());  // no saved requirement
    SetPlayerLevel(10);
    EXPECT_FALSE(building->CanUpgrade(levels));
}

TEST_F(BuildingTest, ExactMoneyStartsTheUpgradeAndOneLessChangesNothing) {
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    auto building = AddBuilding(def);
    std::vector<std::pair<int, int>> money;
    auto sub = Events::MoneyChanged.Subscribe([&](int a, int b) { money.emplace_back(a, b); });

    // The first step costs 300. A refusal must leave the upgrade flag and the money alone and send
    // no money event.
    GameState::saveData().money = 299;
    EXPECT_FALSE(building->StartUpgrade(levels));
    EXPECT_FALSE(building->isUpgrading);
    EXPECT_EQ(GameState::saveData().money, 299);
    EXPECT_TRUE(money.empty());

    GameState::saveData().money = 300;
    EXPECT_TRUE(building->StartUpgrade(levels));
    EXPECT_EQ(GameState::saveData().money, 0);
    EXPECT_TRUE(building->isUpgrading);
    EXPECT_EQ(building->upgradeStartTimestamp, Start);
    EXPECT_EQ(building->upgradeEndTimestamp, Start + 600 * Second);
    // One event with the old and the new amount, 300 and 0.
    EXPECT_EQ(money, (std::vector<std::pair<int, int>>{{300, 0}}));
}

TEST_F(BuildingTest, StartUpgradeDoesNothingWhileOneRuns) {
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    auto building = AddBuilding(def);
    GameState::saveData().money = 1000;
    ASSERT_TRUE(building->StartUpgrade(levels));
    engine::Clock::Advance(100 * Second);
    // 700 is left, enough for another 300, so the refusal comes from the running upgrade. Its end
    // stays at 600 seconds and does not move to 700.
    EXPECT_FALSE(building->StartUpgrade(levels));
    EXPECT_EQ(GameState::saveData().money, 700);
    EXPECT_EQ(building->upgradeEndTimestamp, Start + 600 * Second);
}

TEST_F(BuildingTest, RefusedRequirementKeepsTheMoney) {
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    def->levels[0].neededLevel = 5;
    auto building = AddBuilding(def);
    GameState::saveData().money = 1000;
    // Money is plentiful here and the level is one short, so the requirement has to be checked
    // before anything is paid.
    SetPlayerLevel(4);
    EXPECT_FALSE(building->StartUpgrade(levels));
    EXPECT_EQ(GameState::saveData().money, 1000);
}

TEST_F(BuildingTest, AdWatchHalvesTheWholeDurationAndPremiumPaysTheRest) {
    GameConfig::Instance().timeSkipCostPerSecond = 0.5f;
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    auto building = AddBuilding(def);
    GameState::saveData().money = 300;
    ASSERT_TRUE(building->StartUpgrade(levels));

    building->SpeedUpByAd();
    EXPECT_EQ(building->upgradeEndTimestamp - Start, 300 * Second);
    // The ad moves both times back by half of the 600 seconds: the start to 300 before now, the
    // end to 300 after. The length stays 600, so a progress bar jumps to 0.5 although no time has
    // passed.
    EXPECT_FLOAT_EQ(TimeUtility::InverseLerp(building->upgradeStartTimestamp, building->upgradeEndTimestamp, Start), 0.5f);

    engine::Clock::Advance(100 * Second);  // 200 s left: 100 premium
    // One short of the price of 200 x 0.5 = 100. The refused call must change neither the end time
    // nor the premium money.
    GameState::saveData().premiumMoney = 99;
    EXPECT_FALSE(building->FinishNowForPremium());
    EXPECT_EQ(building->upgradeEndTimestamp, Start + 300 * Second);
    EXPECT_EQ(GameState::saveData().premiumMoney, 99);

    GameState::saveData().premiumMoney = 100;
    EXPECT_EQ(building->FinishNowCost(), 100);
    EXPECT_TRUE(building->FinishNowForPremium());
    EXPECT_EQ(GameState::saveData().premiumMoney, 0);
    // Paying moves the end to the present moment, 100 seconds after the start.
    EXPECT_EQ(building->upgradeEndTimestamp, Start + 100 * Second);
    EXPECT_TRUE(building->isUpgrading);  // the timers finish it on the next frame
    EXPECT_EQ(building->currentLevel, 0);
}

TEST_F(BuildingTest, SecondAdWatchCompletesAFreshUpgrade) {
    auto def = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
    auto building = AddBuilding(def);
    GameState::saveData().money = 300;
    ASSERT_TRUE(building->StartUpgrade(levels));
    building->SpeedUpByAd();
    // Each ad takes off half of the whole 600 seconds, not half of what remains, so two of them
    // reach zero. Halving the remainder would leave 150.
    building->SpeedUpByAd();
    EXPECT_LE(building->upgradeEndTimestamp, Start);
}

TEST_F(BuildingTest, FinishUpgradeRaisesItsNoticesInOrder) {
    struct Case {
        BuildingBonusType type;
        bool queueChanged;
    };
    for (Case c : std::vector<Case>{{BuildingBonusType::QueueCapacity, true},
                                    {BuildingBonusType::DailyQueueLimit, true},
                                    {BuildingBonusType::StorageSlot, false}}) {
        // Each case starts from a fresh state, or the buildings, toasts and analytics of the case
        // before would be compared as well.
        GameState::Reset();
        toasts.clear();
        analytics->events.clear();
        auto def = MakeBuildingDefinition(1, "bld_parking_name", c.type, 3);
        auto building = AddBuilding(def);
        // Set directly, which skips the price and the timer: only the end of an upgrade is tested
        // here.
        building->isUpgrading = true;
        std::vector<std::string> order;
        auto a = Events::BuildingLeveledUp.Subscribe([&](std::shared_ptr<Building> b) {
            EXPECT_EQ(b, building);
            // The handler already sees the new level, so the level has to be raised before the
            // event goes out.
            EXPECT_EQ(b->currentLevel, 1);
            order.push_back("leveled");
        });
        auto b = Events::OnQueueStateChanged.Subscribe([&] { order.push_back("queue"); });

        building->FinishUpgrade();
        EXPECT_FALSE(building->isUpgrading);
        EXPECT_EQ(building->currentLevel, 1);
        EXPECT_EQ(toasts, (std::vector<Toast>{{"Waiting area upgraded!", false}}));
        EXPECT_EQ(analytics->events, (std::vector<std::string>{"Building_Upgraded:Waiting area"}));
        std::vector<std::string> expected{"leveled"};
        // Only the two bonus types that affect the queue send the second notice, and it comes
        // after the level-up, so its listeners can read the new level.
        if (c.queueChanged) expected.push_back("queue");
        EXPECT_EQ(order, expected);
    }
}

TEST_F(BuildingTest, UnlockListingStopsBeforeTheLastRecord) {
    auto a = MakeBuildingDefinition(1, "a", BuildingBonusType::Reward, 3);
    auto b = MakeBuildingDefinition(2, "b", BuildingBonusType::PrisonSlot, 4);
    // A record's neededLevel is the player level that opens the step leaving that record, so the
    // last record opens nothing.
    a->levels[0].neededLevel = 1;
    a->levels[1].neededLevel = 5;
    a->levels[2].neededLevel = 5;  // the last record: no step after it
    b->levels[0].neededLevel = 5;
    b->levels[1].neededLevel = 2;
    b->levels[2].neededLevel = 5;
    b->levels[3].neededLevel = 9;
    BuildingsList list;
    list.elements = {engine::AssetRef<BuildingDefinition>(a), engine::AssetRef<BuildingDefinition>(b)};

    // For level 5, building a matches at record 1, and its record 2 is skipped as the last.
    // Building b matches at records 0 and 2. The results follow the list and then the record
    // order.
    auto unlocked = list.GetBuildingsUnlockedAtLevel(5);
    ASSERT_EQ(unlocked.size(), 3u);
    EXPECT_EQ(unlocked[0], std::make_pair(a, 1));
    EXPECT_EQ(unlocked[1], std::make_pair(b, 0));
    EXPECT_EQ(unlocked[2], std::make_pair(b, 2));
    // Level 9 stands only in b's last record, so nothing is listed for it.
    EXPECT_TRUE(list.GetBuildingsUnlockedAtLevel(9).empty());
}
