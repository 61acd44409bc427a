/*
 * Keeps the running game's progress in one record per engine context and offers static functions
 * that read and change it. The rules go through the same accessors that callers use, so both see
 * one state. Capacities are computed on each call from the config and the current bonuses, so
 * nothing has to be refreshed after an upgrade. Functions that change a balance write it first and
 * then raise the matching event; writing through an accessor raises none.
 */
#include "game/GameState/GameState.h"

#include <algorithm>

#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/Utility/MathUtility.h"
#include "engine/Core/Context.h"

namespace {

struct GameStateData {
    SaveData saveData;
    bool isNewDay = false;
    bool tutorialFinished = false;
    BonusMultipliers bonusMultipliers;
    std::vector<engine::Ref<BaseView>> activeViews;
    engine::Ref<BuildingsController> buildingsConroller;
    engine::Ref<engine::Component> tutorialManager;
    engine::Ref<CargoPlace> cargoPlace;
    engine::Ref<ContrabandSearcher> searcher;
};

GameStateData& Data() { return engine::Context::Current().Get<GameStateData>(); }

}  // namespace

SaveData& GameState::saveData() { return Data().saveData; }
bool& GameState::isNewDay() { return Data().isNewDay; }
bool& GameState::tutorialFinished() { return Data().tutorialFinished; }
BonusMultipliers& GameState::bonusMultipliers() { return Data().bonusMultipliers; }
std::vector<engine::Ref<BaseView>>& GameState::activeViews() { return Data().activeViews; }
engine::Ref<BuildingsController>& GameState::buildingsConroller() { return Data().buildingsConroller; }
engine::Ref<engine::Component>& GameState::tutorialManager() { return Data().tutorialManager; }
engine::Ref<CargoPlace>& GameState::cargoPlace() { return Data().cargoPlace; }
engine::Ref<ContrabandSearcher>& GameState::searcher() { return Data().searcher; }

// Assigns in place, so a reference taken from an accessor still points into the record, now with
// default values. No change event is raised here.
void GameState::Reset() { Data() = GameStateData{}; }

float GameState::GetBuildingBonus(BuildingBonusType type) {
    float bonus = 0.0f;
    for (const auto& building : saveData().buildings) {
        if (!building) continue;
        const BuildingDefinition* definition = building->definition.get();
        // The negative test must come before the cast to size_t below: -2 would become a huge
        // number and be taken as every level.
        if (!definition || definition->bonusType != type || building->currentLevel < 0) continue;
        // A level beyond the definition's last counts as the last one.
        size_t reached = std::min(static_cast<size_t>(building->currentLevel) + 1, definition->levels.size());
        // Levels count from 0. With bonuses 1, 2, 3, level 1 gives 1 + 2 = 3, and level 7 is cut
        // to three entries and gives 6.
        for (size_t i = 0; i < reached; ++i) bonus += definition->levels[i].bonusValue;
    }
    return bonus;
}

// The sum is truncated, not each building's share: two bonuses of 0.5 make one extra slot.
int GameState::QueueMaxCapacity() {
    return GameConfig::Instance().baseQueueCapacity +
           MathUtility::TruncateToInt(GetBuildingBonus(BuildingBonusType::QueueCapacity));
}

int GameState::QueueDailyLimit() {
    const GameConfig& config = GameConfig::Instance();
    // With a building bonus of 1.5, two upgrades of 2, a base of 3 and no queueLimit bonus this is
    // 1 + 4 + 3 = 8. The saturating steps stop at the int limit instead of wrapping.
    int limit = MathUtility::TruncateToInt(GetBuildingBonus(BuildingBonusType::DailyQueueLimit));
    limit = MathUtility::SaturatingAdd(limit, MathUtility::SaturatingMultiply(saveData().queueUpgradeBoughtCount,
                                                                                config.queueUpgradeAmount));
    return MathUtility::SaturatingAdd(MathUtility::SaturatingAdd(limit, config.baseQueueDailyLimit),
                                      bonusMultipliers().queueLimit);
}

int GameState::StorageCapacity() {
    return GameConfig::Instance().baseStorageCapacity +
           MathUtility::TruncateToInt(GetBuildingBonus(BuildingBonusType::StorageSlot));
}

int GameState::PrisonCapacity() {
    return GameConfig::Instance().basePrisonCapacity +
           MathUtility::TruncateToInt(GetBuildingBonus(BuildingBonusType::PrisonSlot));
}

// The size is cast to int so that the difference can go below zero: 3 prisoners in 2 places give
// -1.
int GameState::PrisonSpaceLeft() { return PrisonCapacity() - static_cast<int>(saveData().prisonStorage.size()); }

// The bonus is a share added to 1: 0.5 with 6 energy per minute gives 1.5 * 6 / 60 = 0.15 per
// second.
float GameState::EnergyPerSecond() {
    return (1.0f + GetBuildingBonus(BuildingBonusType::EnergyRecharge)) * GameConfig::Instance().energyRestorePerMinute /
           60.0f;
}

void GameState::AddMoney(int points) {
    int old = saveData().money;
    saveData().money = MathUtility::SaturatingAdd(saveData().money, points);
    Events::MoneyChanged(old, saveData().money);
}

bool GameState::RemoveMoney(int points) {
    // Paying the exact balance is allowed and leaves 0. A refusal raises no event, so the caller
    // has to look at the result.
    if (saveData().money < points) return false;
    int old = saveData().money;
    saveData().money = MathUtility::SaturatingSubtract(saveData().money, points);
    Events::MoneyChanged(old, saveData().money);
    return true;
}

bool GameState::HaveMoney(int money) { return saveData().money >= money; }

void GameState::AddPremiumMoney(int points) {
    int old = saveData().premiumMoney;
    saveData().premiumMoney = MathUtility::SaturatingAdd(saveData().premiumMoney, points);
    Events::PremiumChanged(old, saveData().premiumMoney);
}

bool GameState::RemovePremium(int points) {
    if (saveData().premiumMoney < points) return false;
    int old = saveData().premiumMoney;
    saveData().premiumMoney = MathUtility::SaturatingSubtract(saveData().premiumMoney, points);
    Events::PremiumChanged(old, saveData().premiumMoney);
    return true;
}

void GameState::AddEnergy(float points) {
    // The multiplier affects the gain, not the energy already held: 8 plus 2 * 3 gives 14, which a
    // maxEnergy of 10 cuts to 10.
    float gained = saveData().energy + bonusMultipliers().energyMultiplier * points;
    saveData().energy = std::min(gained, static_cast<float>(GameConfig::Instance().maxEnergy));
    Events::EnergyChanged();
}

bool GameState::RemoveEnergy(int points) {
    if (saveData().energy < static_cast<float>(points)) return false;
    saveData().energy -= static_cast<float>(points);
    Events::EnergyChanged();
    return true;
}

void GameState::AddExp(int amount) {
    int old = saveData().experience;
    // Multiplied before rounding: with 1.5, an amount of 3 gives 4.5 and adds 4, while 5 gives 7.5
    // and adds 8.
    saveData().experience = MathUtility::SaturatingAdd(
        saveData().experience, MathUtility::RoundToInt(bonusMultipliers().expMultiplier * static_cast<float>(amount)));
    Events::ExpChanged(old, saveData().experience);
}

std::shared_ptr<Item> GameState::GetItem(ItemType type) {
    for (const auto& item : saveData().equipment)
        if (item && item->definition && item->definition->type == type) return item;
    return nullptr;
}

std::shared_ptr<Building> GameState::GetBuilding(const BuildingDefinition* definition) {
    // Without this a null argument would match a building that has no definition. The match is by
    // address, so a copy of a definition finds nothing.
    if (!definition) return nullptr;
    for (const auto& building : saveData().buildings)
        if (building && building->definition.get() == definition) return building;
    return nullptr;
}

// The first match wins, and its npcData may itself be null, so a null result does not prove that
// the index is free.
std::shared_ptr<NPCData> GameState::GetSmugglerNPCBySpawnIndex(int index) {
    for (const auto& smuggler : saveData().smugglers)
        if (smuggler.spawnIndex == index) return smuggler.npcData;
    return nullptr;
}
