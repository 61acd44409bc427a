/*
 * Pins down the arithmetic and limits of GameState: capacities from building bonuses, money,
 * premium, energy and experience, lookups in the save data, and the reset. Tests write the save
 * data directly, which raises no signal, then call a rule and compare the stored value and, for
 * the balances, the signals raised. The state belongs to the current engine context, so a nested
 * context gets its own.
 */
#include "game/GameState/GameState.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/Context.h"
#include "game/GameState/GameStateFixture.h"

namespace {

class GameStateRules : public GameStateFixture {
protected:
    // A definition of that bonus type with one level per value, kept alive by the test.
    std::shared_ptr<BuildingDefinition> Definition(BuildingBonusType type, std::vector<float> values) {
        auto definition = std::make_shared<BuildingDefinition>();
        definition->bonusType = type;
        for (float value : values) {
            BuildingLevel level;
            level.bonusValue = value;
            definition->levels.push_back(level);
        }
        definitions.push_back(definition);
        return definition;
    }
    // The saved game and the caller share the object. The level counts from 0, as an index into
    // the definition's levels.
    std::shared_ptr<Building> AddBuilding(const std::shared_ptr<BuildingDefinition>& definition, int level) {
        auto building = std::make_shared<Building>();
        building->definition = definition;
        building->currentLevel = level;
        GameState::saveData().buildings.push_back(building);
        return building;
    }
    // The caller keeps the definition alive; unlike the buildings' definitions it is not stored in
    // the fixture.
    std::shared_ptr<Item> AddItem(const std::shared_ptr<ItemDefinition>& definition) {
        auto item = std::make_shared<Item>();
        item->definition = definition;
        GameState::saveData().equipment.push_back(item);
        return item;
    }

    std::vector<std::shared_ptr<BuildingDefinition>> definitions;
    std::vector<std::pair<int, int>> moneyEvents;
};

TEST_F(GameStateRules, CapacitiesEqualTheirBaseValuesWithoutBuildings) {
    EXPECT_EQ(GameState::GetBuildingBonus(BuildingBonusType::QueueCapacity), 0.0f);
    EXPECT_EQ(GameState::QueueMaxCapacity(), 2);
    EXPECT_EQ(GameState::StorageCapacity(), 2);
    EXPECT_EQ(GameState::PrisonCapacity(), 2);
    EXPECT_EQ(GameState::QueueDailyLimit(), 3);
}

// The bonus adds up the values of levels 0 through currentLevel, and its whole part is added to
// the base capacity of 2: 0.9 + 2.0 = 2.9 gives 2 + 2 = 4.
TEST_F(GameStateRules, BonusSumsEveryLevelReachedAndCapacitiesTruncate) {
    struct Case {
        std::vector<float> values;
        int level;
        float bonus;
        int capacity;
    };
    const Case cases[] = {
        {{1.0f, 0.5f}, 1, 1.5f, 3},        // level 1 of [1, 0.5] adds one slot
        {{1.0f, 0.5f}, 0, 1.0f, 3},
        {{0.9f, 2.0f, 0.0f}, 1, 2.9f, 4},  // 2.9 gives 2 slots
        {{0.5f}, -1, 0.0f, 2},             // a negative level reaches nothing
        {{1.0f, 1.0f}, 5, 2.0f, 4},        // a level past the last counts as the last
    };
    for (const auto& c : cases) {
        // Buildings of one type add up, so those of the previous case have to go first.
        GameState::saveData().buildings.clear();
        AddBuilding(Definition(BuildingBonusType::QueueCapacity, c.values), c.level);
        AddBuilding(Definition(BuildingBonusType::StorageSlot, {7.0f}), 0);  // another type does not count
        EXPECT_FLOAT_EQ(GameState::GetBuildingBonus(BuildingBonusType::QueueCapacity), c.bonus) << c.level;
        EXPECT_EQ(GameState::QueueMaxCapacity(), c.capacity) << c.level;
    }
}

TEST_F(GameStateRules, BuildingsOfOneTypeAddUpAndEntriesWithoutDefinitionAreSkipped) {
    AddBuilding(Definition(BuildingBonusType::PrisonSlot, {1.0f}), 0);
    AddBuilding(Definition(BuildingBonusType::PrisonSlot, {0.5f, 1.0f}), 1);
    GameState::saveData().buildings.push_back(std::make_shared<Building>());  // not linked
    GameState::saveData().buildings.push_back(nullptr);
    // 1.0 from the first building and 0.5 + 1.0 from the second; the two entries without a
    // definition add nothing. The capacity is 2 + 2, the half being dropped.
    EXPECT_FLOAT_EQ(GameState::GetBuildingBonus(BuildingBonusType::PrisonSlot), 2.5f);
    EXPECT_EQ(GameState::PrisonCapacity(), 4);
}

TEST_F(GameStateRules, DailyLimitAddsBonusUpgradesAndShopLimit) {
    config->queueUpgradeAmount = 2;
    GameState::saveData().queueUpgradeBoughtCount = 3;
    GameState::bonusMultipliers().queueLimit = 1;
    AddBuilding(Definition(BuildingBonusType::DailyQueueLimit, {1.0f, 1.9f}), 1);
    // In order: the bonus 1.0 + 1.9 cut to 2, three upgrades of 2 places, the base of 3 and the
    // shop's 1.
    EXPECT_EQ(GameState::QueueDailyLimit(), 2 + 6 + 3 + 1);
}

TEST_F(GameStateRules, SumsStopAtTheIntRange) {
    constexpr int Max = std::numeric_limits<int>::max();
    // 1000 x Max does not fit an int, so the limit has to be worked out without wrapping before it
    // is cut to Max.
    config->queueUpgradeAmount = 1000;
    GameState::saveData().queueUpgradeBoughtCount = Max;
    EXPECT_EQ(GameState::QueueDailyLimit(), Max);
    GameState::saveData().premiumMoney = Max;
    GameState::AddPremiumMoney(1);
    EXPECT_EQ(GameState::saveData().premiumMoney, Max);
    GameState::saveData().experience = Max - 1;
    GameState::AddExp(10);
    EXPECT_EQ(GameState::saveData().experience, Max);
}

TEST_F(GameStateRules, EnergyPerSecondKeepsTheFractionalBonus) {
    config->energyRestorePerMinute = 6.0f;
    // The levels sum to 0.5, which raises the 6 / 60 = 0.1 per second by half to 0.15. With the
    // bonus cut to a whole number, as for the capacities, it would stay 0.1.
    AddBuilding(Definition(BuildingBonusType::EnergyRecharge, {0.25f, 0.25f}), 1);
    EXPECT_FLOAT_EQ(GameState::EnergyPerSecond(), 0.15f);
}

// Three inmates in a prison for two. The result is not cut at 0, so a caller asking for a full
// prison has to test for 0 or less, not for equality.
TEST_F(GameStateRules, PrisonSpaceLeftMayBeNegative) {
    GameState::saveData().prisonStorage.assign(3, StorageSlot{SlotOccupation::Inmate, ContrabandType::None});
    EXPECT_EQ(GameState::PrisonSpaceLeft(), -1);
}

TEST_F(GameStateRules, MoneyChangesAtTheirBoundaries) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        int money;
        bool add;
        int points;
        bool succeeds;
        int after;
    };
    // Removal needs at least the price in hand, so a debt refuses even a price of 0. AddMoney has
    // no such check and may lead into debt. Results beyond the int range stop at its ends; the
    // lowest int is the hard case, since its negation does not fit an int.
    const Case cases[] = {
        {"remove all", 300, false, 300, true, 0},
        {"remove one too many", 299, false, 300, false, 299},
        {"add a penalty", 100, true, -200, true, -100},
        {"remove from a debt", -100, false, 1, false, -100},
        {"remove nothing from a debt", -100, false, 0, false, -100},
        {"remove nothing", 0, false, 0, true, 0},
        {"add past the top", Max - 5, true, 10, true, Max},
        {"add a penalty past the bottom", Min + 5, true, -10, true, Min},
        {"remove a negative price past the top", Max - 1, false, -5, true, Max},
        {"remove the lowest price", 0, false, Min, true, Max},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> seen;
        auto subscription = Events::MoneyChanged.Subscribe([&](int before, int now) {
            EXPECT_EQ(GameState::saveData().money, now);  // the record already holds the new value
            seen.emplace_back(before, now);
        });
        // A plain write that raises no signal, so seen holds just the change made by the rule.
        GameState::saveData().money = c.money;
        bool result = true;
        if (c.add)
            GameState::AddMoney(c.points);
        else
            result = GameState::RemoveMoney(c.points);
        EXPECT_EQ(result, c.succeeds) << c.what;
        EXPECT_EQ(GameState::saveData().money, c.after) << c.what;
        // A success raises one signal even when nothing changes: removing 0 from 0 reports the
        // pair 0, 0. A refusal raises none.
        if (c.succeeds)
            EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{c.money, c.after}})) << c.what;
        else
            EXPECT_TRUE(seen.empty()) << c.what;
    }
}

TEST_F(GameStateRules, HaveMoneyIsInclusive) {
    GameState::saveData().money = 50;
    EXPECT_TRUE(GameState::HaveMoney(50));
    EXPECT_FALSE(GameState::HaveMoney(51));
}

TEST_F(GameStateRules, PremiumFollowsTheSameRules) {
    std::vector<std::pair<int, int>> seen;
    auto subscription = Events::PremiumChanged.Subscribe([&](int before, int now) { seen.emplace_back(before, now); });
    GameState::saveData().premiumMoney = 10;
    // Refused without a signal, which is why seen starts with 10, 0. AddPremiumMoney later accepts
    // a negative amount and goes below 0.
    EXPECT_FALSE(GameState::RemovePremium(11));
    EXPECT_TRUE(GameState::RemovePremium(10));
    GameState::AddPremiumMoney(-5);
    EXPECT_EQ(GameState::saveData().premiumMoney, -5);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{10, 0}, {0, -5}}));
}

TEST_F(GameStateRules, AddEnergyIsCappedAtTheMaximum) {
    struct Case {
        float energy;
        float gain;
        float multiplier;
        float after;
    };
    // The gain is multiplied first and the sum capped afterwards: 10 + 5 x 2 = 20, while 90 + 30
    // stops at 100.
    const Case cases[] = {
        {90.0f, 30.0f, 1.0f, 100.0f},
        {120.0f, 1.0f, 1.0f, 100.0f},  // above the maximum, any gain also leaves the maximum
        {10.0f, 5.0f, 2.0f, 20.0f},
        {10.0f, -30.0f, 1.0f, -20.0f},  // no lower bound
    };
    config->maxEnergy = 100;
    for (const auto& c : cases) {
        GameState::saveData().energy = c.energy;
        GameState::bonusMultipliers().energyMultiplier = c.multiplier;
        int events = 0;
        auto subscription = Events::EnergyChanged.Subscribe([&] { ++events; });
        GameState::AddEnergy(c.gain);
        EXPECT_FLOAT_EQ(GameState::saveData().energy, c.after) << c.energy << " + " << c.gain;
        EXPECT_EQ(events, 1);
    }
}

TEST_F(GameStateRules, RemoveEnergyNeedsTheWholeCost) {
    int events = 0;
    auto subscription = Events::EnergyChanged.Subscribe([&] { ++events; });
    GameState::saveData().energy = 2.5f;
    // 2.5 does not cover 3, and nothing is taken: the next removal still finds the full 2.5 and
    // leaves 0.5.
    EXPECT_FALSE(GameState::RemoveEnergy(3));
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(GameState::RemoveEnergy(2));
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 0.5f);
    EXPECT_EQ(events, 1);
}

TEST_F(GameStateRules, AddExpRoundsHalvesToEven) {
    struct Case {
        int amount;
        float multiplier;
        int gained;
    };
    // Products ending in one half go to the even neighbour: 7.5 to 8, 4.5 to 4, 2.5 to 2, 3.5 to 4
    // and -2.5 to -2. Rounding halves away from zero would give 5, 3 and -3 in the second, third
    // and fifth row.
    const Case cases[] = {{5, 1.5f, 8}, {3, 1.5f, 4}, {5, 0.5f, 2}, {7, 0.5f, 4}, {-5, 0.5f, -2}, {10, 1.0f, 10}};
    for (const auto& c : cases) {
        GameState::saveData().experience = 100;
        GameState::bonusMultipliers().expMultiplier = c.multiplier;
        std::vector<std::pair<int, int>> seen;
        auto subscription = Events::ExpChanged.Subscribe([&](int before, int now) { seen.emplace_back(before, now); });
        GameState::AddExp(c.amount);
        EXPECT_EQ(GameState::saveData().experience, 100 + c.gained) << c.amount << " x " << c.multiplier;
        EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{100, 100 + c.gained}}));
    }
}

TEST_F(GameStateRules, GetItemFindsTheFirstToolOfTheTypeAndSkipsUnlinkedOnes) {
    auto knife = std::make_shared<ItemDefinition>();
    knife->type = ItemType::Knife;
    auto axe = std::make_shared<ItemDefinition>();
    axe->type = ItemType::Axe;
    // The two unusable entries stand before the tools, so the search has to step over them to
    // reach the first axe.
    GameState::saveData().equipment.push_back(std::make_shared<Item>());  // not linked
    GameState::saveData().equipment.push_back(nullptr);
    AddItem(knife);
    auto firstAxe = AddItem(axe);
    AddItem(axe);
    EXPECT_EQ(GameState::GetItem(ItemType::Axe), firstAxe);
    EXPECT_EQ(GameState::GetItem(ItemType::Blunt), nullptr);
}

TEST_F(GameStateRules, GetBuildingMatchesTheSameDefinitionAsset) {
    // Equal in content on purpose: a match by value would find a building for defA too.
    auto defA = Definition(BuildingBonusType::Reward, {0.1f});
    auto defB = Definition(BuildingBonusType::Reward, {0.1f});
    GameState::saveData().buildings.push_back(std::make_shared<Building>());  // not linked
    auto b = AddBuilding(defB, 0);
    EXPECT_EQ(GameState::GetBuilding(defB.get()), b);
    EXPECT_EQ(GameState::GetBuilding(defA.get()), nullptr);
    // The unlinked building has no definition either, but a null argument must not match it.
    EXPECT_EQ(GameState::GetBuilding(nullptr), nullptr);
}

TEST_F(GameStateRules, SmugglerBySpawnIndex) {
    auto first = std::make_shared<NPCData>();
    auto second = std::make_shared<NPCData>();
    // The first number is the spawn index: both entries carry 2, and the earlier one wins.
    GameState::saveData().smugglers.push_back(SmugglerData{SmugglerType::Age, 2, 1, 1, first});
    GameState::saveData().smugglers.push_back(SmugglerData{SmugglerType::Name, 2, 2, 2, second});
    EXPECT_EQ(GameState::GetSmugglerNPCBySpawnIndex(2), first);
    EXPECT_EQ(GameState::GetSmugglerNPCBySpawnIndex(0), nullptr);
}

TEST_F(GameStateRules, ResetAndAFreshContextRestoreFirstUse) {
    // Reads through the GameState accessors, so it checks whichever context is current: the nested
    // one inside the block, the outer one after Reset.
    auto expectFirstUse = [] {
        EXPECT_EQ(GameState::saveData().money, 0);
        EXPECT_EQ(GameState::saveData().currentCareerIndex, -1);
        EXPECT_FALSE(GameState::isNewDay());
        EXPECT_FALSE(GameState::tutorialFinished());
        EXPECT_EQ(GameState::bonusMultipliers().expMultiplier, 1.0f);
        EXPECT_EQ(GameState::bonusMultipliers().energyMultiplier, 1.0f);
        EXPECT_EQ(GameState::bonusMultipliers().queueSpeedMultiplier, 1.0f);
        EXPECT_EQ(GameState::bonusMultipliers().queueLimit, 0);
        EXPECT_TRUE(GameState::activeViews().empty());
    };
    // Each value tested by the lambda is first moved off its default, so one forgotten by the
    // reset shows up.
    GameState::saveData().money = 5;
    GameState::saveData().currentCareerIndex = 3;
    GameState::isNewDay() = true;
    GameState::tutorialFinished() = true;
    GameState::bonusMultipliers() = BonusMultipliers{2.0f, 3.0f, 0.5f, 4};
    GameState::activeViews().emplace_back();
    {
        engine::Context fresh;
        expectFirstUse();
        GameState::saveData().money = 7;
    }
    EXPECT_EQ(GameState::saveData().money, 5);  // the outer game is untouched by the inner one
    EXPECT_TRUE(GameState::isNewDay());
    GameState::Reset();
    expectFirstUse();
}

}  // namespace
