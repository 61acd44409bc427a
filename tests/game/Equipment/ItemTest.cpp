/*
 * Follows a tool through its life: it is created from its definition, worn by strikes, repaired
 * for money and time, and upgraded when player level, building and money allow. The fixture
 * supplies the saved game, a clock that tests move by hand and the records of toasts and analytics
 * events. Most actions return whether they took place, so the tests pair a refusal with a check
 * that nothing was charged. The last tests turn to the list of definitions, which fills the saved
 * equipment and tells what a player level unlocks.
 */
#include "game/Equipment/Item.h"

#include <gtest/gtest.h>

#include "game/Equipment/ItemsList.h"
#include "game/GameState/GameConfig.h"
#include "game/Progression/ProgressionFixture.h"

namespace {

class ItemTest : public ProgressionTest {
protected:
    // Upgrade and CanUpgrade take the level table as an argument, so one table is kept for the
    // whole test.
    PlayerLevelData levels = LevelTable();
};

}  // namespace

TEST_F(ItemTest, StrikesNeedDurabilityAndWearStopsAtZero) {
    auto knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);  // the record links it weakly
    auto item = AddItem(knife);
    int strikes = 0;
    // The callback does the wearing itself. Use decides whether it runs and adds no wear of its
    // own: one strike takes 5 down to exactly 1.
    auto strike = [&](Item& tool) {
        ++strikes;
        tool.Wear(4.0f);
    };
    item->durability = 5.0f;
    EXPECT_TRUE(item->Use(strike));
    EXPECT_FLOAT_EQ(item->durability, 1.0f);
    EXPECT_TRUE(item->Use(strike));  // any durability above 0 allows one more strike
    // 1 - 4 would be -3, so Wear stops at 0.
    EXPECT_EQ(item->durability, 0.0f);
    EXPECT_FALSE(item->Use(strike));
    // The third Use returned false without calling the callback, so the count stays at two.
    EXPECT_EQ(strikes, 2);
    EXPECT_EQ(item->GetDurabilityPercent(), 0.0f);
}

TEST_F(ItemTest, UpgradeAtItsBoundaries) {
    auto building = MakeBuildingDefinition(5, "bld_office_name", BuildingBonusType::Reward, 4);
    auto office = AddBuilding(building);
    auto def = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);
    def->levels[0].neededLevel = 4;
    def->levels[0].neededBuilding = engine::AssetRef<BuildingDefinition>(building);
    // Counted from 1, while currentLevel counts from 0: a need of 2 is met by currentLevel 1 and
    // missed by 0.
    def->levels[0].neededBuildingLevel = 2;
    auto item = AddItem(def);

    struct Case {
        int playerLevel;
        int officeLevel;  // 0-based
        int money;
        bool upgraded;
    };
    // Each of the first three rows misses one condition alone: player level, building level, then
    // money by a single unit. The last row meets all three exactly, so each limit includes
    // equality.
    for (Case c : std::vector<Case>{{3, 1, 500, false}, {4, 0, 500, false}, {4, 1, 499, false}, {4, 1, 500, true}}) {
        // The rows share one item, so its level and wear are put back before each attempt.
        item->level = 0;
        item->durability = 0.0f;
        SetPlayerLevel(c.playerLevel);
        office->currentLevel = c.officeLevel;
        GameState::saveData().money = c.money;
        EXPECT_EQ(item->Upgrade(levels), c.upgraded) << c.playerLevel << " " << c.officeLevel << " " << c.money;
        EXPECT_EQ(item->level, c.upgraded ? 1 : 0);
        EXPECT_EQ(GameState::saveData().money, c.upgraded ? 0 : c.money);
        // The durability of 20 is the maximum of the new level, twice the 10 of a whole tool at
        // level 0. A refused upgrade repairs nothing.
        EXPECT_EQ(item->durability, c.upgraded ? 20.0f : 0.0f);  // out of the upgrade fully repaired
    }
}

TEST_F(ItemTest, UpgradeAnnouncesAndStopsAtTheLastLevel) {
    auto knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);  // the record links it weakly
    auto item = AddItem(knife);
    std::vector<std::shared_ptr<Item>> upgraded;
    // Collects the items the event carries, to show that subscribers receive the saved object
    // itself.
    auto sub = Events::ItemUpgraded.Subscribe([&](std::shared_ptr<Item> i) { upgraded.push_back(i); });
    GameState::saveData().money = 10000;
    item->isRepairing = true;
    item->repairEndTimestamp = Start + 5;
    EXPECT_TRUE(item->Upgrade(levels));
    EXPECT_TRUE(item->isRepairing);  // an upgrade leaves a running repair alone
    EXPECT_EQ(item->repairEndTimestamp, Start + 5);
    EXPECT_TRUE(item->Upgrade(levels));
    // Three levels allow two upgrades, 0 to 1 and 1 to 2. The third attempt is refused despite
    // ample money.
    EXPECT_TRUE(item->IsMaxLevel());
    EXPECT_FALSE(item->CanUpgrade(levels));
    EXPECT_FALSE(item->Upgrade(levels));
    // The two upgrades cost 1000 together; the refused one took nothing and adds no event below.
    EXPECT_EQ(GameState::saveData().money, 9000);
    EXPECT_EQ(upgraded, (std::vector<std::shared_ptr<Item>>{item, item}));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Tool_Upgarded:Knife", "Tool_Upgarded:Knife"}));
}

TEST_F(ItemTest, RepairChargesOnceAndFinishesWhole) {
    auto knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);  // the record links it weakly
    auto item = AddItem(knife);
    item->durability = 2.0f;
    // One short of the repair price of 100, so the repair does not start.
    GameState::saveData().money = 99;
    EXPECT_FALSE(item->StartRepair());
    EXPECT_FALSE(item->isRepairing);

    GameState::saveData().money = 150;
    EXPECT_TRUE(item->StartRepair());
    EXPECT_EQ(GameState::saveData().money, 50);
    EXPECT_EQ(item->repairStartTimestamp, Start);
    EXPECT_EQ(item->repairEndTimestamp, Start + 60 * Second);
    // Filled up again so that a second repair would be affordable: the refusal is due to the one
    // already running.
    GameState::saveData().money = 150;
    EXPECT_FALSE(item->StartRepair());  // already running: no second charge, same clock
    EXPECT_EQ(GameState::saveData().money, 150);
    EXPECT_EQ(item->repairEndTimestamp, Start + 60 * Second);

    // Notes how many analytics events exist when ItemRepaired fires. The expected 1 means that
    // analytics is told before the subscribers are.
    std::vector<std::string> order;
    auto sub = Events::ItemRepaired.Subscribe([&](std::shared_ptr<Item>) {
        order.push_back("repaired, analytics " + std::to_string(analytics->events.size()));
    });
    // Called directly, without moving the clock: it completes the repair at once and lifts the
    // durability from 2 to the full 10.
    item->FinishRepair();
    EXPECT_FALSE(item->isRepairing);
    EXPECT_EQ(item->durability, 10.0f);
    EXPECT_EQ(toasts, (std::vector<Toast>{{"Pocket knife repaired!", false}}));
    EXPECT_EQ(order, (std::vector<std::string>{"repaired, analytics 1"}));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Tool_Fixed:Knife"}));
}

TEST_F(ItemTest, RepairSpeedUps) {
    // One unit of premium money per second makes the price equal to the seconds left.
    GameConfig::Instance().timeSkipCostPerSecond = 1.0f;
    auto knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);  // the record links it weakly
    auto item = AddItem(knife);
    GameState::saveData().money = 100;
    ASSERT_TRUE(item->StartRepair());
    item->SpeedUpRepairByAd();
    // The ad takes 30 of the 60 seconds off the end time.
    EXPECT_EQ(item->repairEndTimestamp, Start + 30 * Second);
    // After 10 of the remaining 30 seconds, 20 are left and cost 20, so 19 is refused and 20 is
    // just enough.
    engine::Clock::Advance(10 * Second);
    GameState::saveData().premiumMoney = 19;
    EXPECT_FALSE(item->FinishRepairNowForPremium());
    GameState::saveData().premiumMoney = 20;
    EXPECT_TRUE(item->FinishRepairNowForPremium());
    EXPECT_EQ(GameState::saveData().premiumMoney, 0);
    // Paying moves the end of the repair to the present moment.
    EXPECT_EQ(item->repairEndTimestamp, Start + 10 * Second);
}

TEST_F(ItemTest, FillEquipmentMakesOneWholeToolPerDefinition) {
    auto knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);
    auto blunt = MakeItemDefinition(3, "Blunt", ItemType::Blunt, 4);
    ItemsList list;
    // The higher id comes first, so the checks below can tell list order from id order.
    list.elements = {engine::AssetRef<ItemDefinition>(blunt), engine::AssetRef<ItemDefinition>(knife)};
    // An item saved earlier, which filling must replace: the result holds two tools, not three.
    GameState::saveData().equipment = {std::make_shared<Item>()};
    list.FillEquipment();
    ASSERT_EQ(GameState::saveData().equipment.size(), 2u);
    EXPECT_EQ(GameState::saveData().equipment[0]->definitionId, 3);
    EXPECT_EQ(GameState::saveData().equipment[0]->definition.get(), blunt.get());
    EXPECT_EQ(GameState::saveData().equipment[1]->definitionId, 1);
    for (const auto& item : GameState::saveData().equipment) {
        EXPECT_EQ(item->level, 0);
        EXPECT_EQ(item->durability, 10.0f);
        EXPECT_FALSE(item->isRepairing);
        EXPECT_EQ(item->repairEndTimestamp, 0);
    }
    // Looking up by type returns the very object in the saved list, not a copy.
    EXPECT_EQ(GameState::GetItem(ItemType::Blunt), GameState::saveData().equipment[0]);
}

TEST_F(ItemTest, UnlockListingGoesByListThenLevelAndStopsBeforeTheLastRecord) {
    auto knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);
    auto axe = MakeItemDefinition(2, "Axe", ItemType::Axe, 3);
    // Record i holds what the step from level i to the next one needs. With three records there
    // are steps 0 and 1, so the third record's need is not listed.
    knife->levels[0].neededLevel = 2;
    knife->levels[1].neededLevel = 2;
    knife->levels[2].neededLevel = 2;  // last record: no step
    axe->levels[1].neededLevel = 2;
    ItemsList list;
    list.elements = {engine::AssetRef<ItemDefinition>(knife), engine::AssetRef<ItemDefinition>(axe)};
    // The result pairs a definition with the level its step starts from: both knife steps come
    // first, then the axe's step 1.
    auto unlocked = list.GetItemsUnlockedAtLevel(2);
    ASSERT_EQ(unlocked.size(), 3u);
    EXPECT_EQ(unlocked[0], std::make_pair(knife, 0));
    EXPECT_EQ(unlocked[1], std::make_pair(knife, 1));
    EXPECT_EQ(unlocked[2], std::make_pair(axe, 1));
}
