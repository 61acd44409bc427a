/*
 * Holds the rules for a tool's wear, upgrades and timed repairs. Prices and limits come from the
 * record that Level returns, and payment comes before any change, so a refused payment leaves the
 * tool as it was. StartRepair only sets the clock; FinishRepair does not check it, so its caller
 * decides when the time is up. Both events use shared_from_this, so the tool must be owned by a
 * shared_ptr.
 */
#include "game/Equipment/Item.h"

#include <algorithm>

#include "game/Buildings/Building.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/PlayerLevelData.h"
#include "game/ProgressionHooks.h"
#include "game/Utility/TimeUtility.h"
#include "game/analytics/EventAnalytics.h"

ItemDefinition::ItemLevel Item::Level() const {
    const ItemDefinition* def = definition.get();
    // A bad index or missing definition gives an empty record, whose maxDurability of 0 makes
    // GetDurabilityPercent return 0.
    if (!def || level < 0 || level >= static_cast<int>(def->levels.size())) return {};
    return def->levels[static_cast<size_t>(level)];
}

float Item::GetDurabilityPercent() const {
    int max = Level().maxDurability;
    return max > 0 ? durability / static_cast<float>(max) : 0.0f;
}

bool Item::Use(const std::function<void(Item&)>& damageStep) {
    if (durability <= 0.0f) return false;
    // Use takes off no durability itself; that is Wear's job.
    if (damageStep) damageStep(*this);
    return true;
}

void Item::Wear(float cost) { durability = std::max(0.0f, durability - cost); }

bool Item::IsMaxLevel() const {
    const ItemDefinition* def = definition.get();
    // With three levels, index 2 is the last. A missing definition counts as the maximum, which
    // also blocks CanUpgrade.
    return !def || level >= static_cast<int>(def->levels.size()) - 1;
}

bool Item::CanUpgrade(const PlayerLevelData& levelData) const {
    if (IsMaxLevel()) return false;
    ItemDefinition::ItemLevel current = Level();
    // The player index is 0-based and neededLevel is not: index 4 satisfies a neededLevel of 5.
    if (levelData.GetPlayerLevelIndex() + 1 < current.neededLevel) return false;
    return Building::RequirementMet(current.neededBuilding.get(), current.neededBuildingLevel);
}

bool Item::Upgrade(const PlayerLevelData& levelData) {
    if (!CanUpgrade(levelData)) return false;
    // The price must be read before the level rises: going from 0 to 1 pays the cost in record 0
    // and takes the durability of record 1.
    if (!GameState::RemoveMoney(Level().upgradeCost)) return false;
    level += 1;
    durability = static_cast<float>(Level().maxDurability);  // an upgraded tool comes out whole
    Events::ItemUpgraded.Raise(shared_from_this());
    EventAnalytics::ToolUpgraded(AssetName());
    return true;
}

bool Item::StartRepair() {
    // A second start would charge again and restart the clock of the running repair.
    if (isRepairing) return false;
    ItemDefinition::ItemLevel current = Level();
    if (!GameState::RemoveMoney(current.repairCost)) return false;
    repairStartTimestamp = TimeUtility::Now();
    repairEndTimestamp = TimeUtility::AddSeconds(repairStartTimestamp, current.repairTime);
    isRepairing = true;
    return true;
}

void Item::FinishRepair() {
    ItemDefinition::ItemLevel current = Level();
    // Cleared before the event, so that handlers such as ItemView already see the repair as over.
    isRepairing = false;
    durability = static_cast<float>(current.maxDurability);
    ProgressionHooks::ShowMessage(
        LanguageController::GetString(current.name) + " " + LanguageController::GetString("notif_item"), false);
    EventAnalytics::ToolFixed(AssetName());
    Events::ItemRepaired.Raise(shared_from_this());
}

void Item::SpeedUpRepairByAd() {
    if (!isRepairing) return;
    // Moving both ends keeps the duration: 100 to 200 becomes 50 to 150, so at 120 the progress
    // jumps from 20% to 70%.
    int64_t half = (repairEndTimestamp - repairStartTimestamp) / 2;
    repairStartTimestamp -= half;
    repairEndTimestamp -= half;
}

bool Item::FinishRepairNowForPremium() {
    if (!isRepairing) return false;
    int64_t now = TimeUtility::Now();
    // Once the end has passed, the price is 0.
    if (!GameState::RemovePremium(GameConfig::Instance().CalculateTimeSkipCost(repairEndTimestamp - now))) return false;
    repairEndTimestamp = now;  // the per-frame timers finish it on the next frame
    return true;
}

std::string Item::AssetName() const {
    const ItemDefinition* def = definition.get();
    return def ? def->name : std::string();
}
