/*
 * Keeps the upgrade rules of a base building: which level record applies, whether the next step is
 * allowed, and how it is paid, shortened and completed. StartUpgrade charges money and sets the
 * two timestamps; SpeedUpByAd and FinishNowForPremium only move those timestamps. The level itself
 * rises in FinishUpgrade, which then tells the rest of the game through events.
 */
#include "game/Buildings/Building.h"

#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/PlayerLevelData.h"
#include "game/ProgressionHooks.h"
#include "game/Utility/TimeUtility.h"
#include "game/analytics/EventAnalytics.h"

namespace {

// Level returns a reference, so its fallback needs static lifetime.
const BuildingLevel kNoLevel{};

}  // namespace

const BuildingLevel& Building::Level() const {
    const BuildingDefinition* def = definition.get();
    if (!def || currentLevel < 0 || currentLevel >= static_cast<int>(def->levels.size())) return kNoLevel;
    return def->levels[static_cast<size_t>(currentLevel)];
}

const BuildingLevel* Building::NextLevel() const {
    const BuildingDefinition* def = definition.get();
    if (!def || IsMaxLevel()) return nullptr;
    return &def->levels[static_cast<size_t>(currentLevel + 1)];
}

bool Building::IsMaxLevel() const {
    const BuildingDefinition* def = definition.get();
    // The size is cast to int before 1 is taken off: an empty list gives -1 and counts as the last
    // level, where an unsigned size would wrap around.
    return !def || currentLevel >= static_cast<int>(def->levels.size()) - 1;
}

bool Building::RequirementMet(const BuildingDefinition* neededBuilding, int neededBuildingLevel) {
    if (!neededBuilding) return true;
    auto required = GameState::GetBuilding(neededBuilding);
    // The needed level is as shown, from 1, while currentLevel counts from 0: a needed level of 3
    // is met from currentLevel 2. A building that isn't in the save fails the test.
    return required && required->currentLevel >= neededBuildingLevel - 1;
}

bool Building::CanUpgrade(const PlayerLevelData& levelData) const {
    if (IsMaxLevel()) return false;
    const BuildingLevel& level = Level();
    if (levelData.GetPlayerLevel() < level.neededLevel) return false;
    return RequirementMet(level.neededBuilding.get(), level.neededBuildingLevel);
}

bool Building::StartUpgrade(const PlayerLevelData& levelData) {
    // A second start would charge again and restart the clock of the running upgrade.
    if (isUpgrading || !CanUpgrade(levelData)) return false;
    const BuildingLevel& level = Level();
    // Payment is the last test, so a refusal leaves both the money and the building as they were.
    if (!GameState::RemoveMoney(level.upgradeCost)) return false;
    isUpgrading = true;
    upgradeStartTimestamp = TimeUtility::Now();
    upgradeEndTimestamp = TimeUtility::AddSecondsToNow(level.upgradeTime);
    return true;
}

void Building::FinishUpgrade() {
    // The flag and the level change before the events go out, so listeners that redraw read the
    // finished state.
    isUpgrading = false;
    if (!IsMaxLevel()) currentLevel += 1;

    const BuildingDefinition* def = definition.get();
    std::string localizedName = def ? LanguageController::GetString(def->buildingName) : std::string();
    ProgressionHooks::ShowMessage(localizedName + " " + LanguageController::GetString("notif_building"), false);
    // shared_from_this requires the building to be owned by a shared_ptr.
    Events::BuildingLeveledUp.Raise(shared_from_this());
    EventAnalytics::BuildingUpgraded(localizedName);
    if (def && (def->bonusType == BuildingBonusType::DailyQueueLimit || def->bonusType == BuildingBonusType::QueueCapacity))
        Events::OnQueueStateChanged.Raise();
}

void Building::SpeedUpByAd() {
    if (!isUpgrading) return;
    // Moving both ends keeps the duration the same while the elapsed share grows: a run from 0 to
    // 100 becomes -50 to 50, so at time 20 it goes from 20% to 70% done.
    int64_t half = (upgradeEndTimestamp - upgradeStartTimestamp) / 2;
    upgradeStartTimestamp -= half;
    upgradeEndTimestamp -= half;
}

int Building::FinishNowCost() const {
    return GameConfig::Instance().CalculateTimeSkipCost(upgradeEndTimestamp - TimeUtility::Now());
}

bool Building::FinishNowForPremium() {
    if (!isUpgrading) return false;
    // One reading of the clock serves both the price and the new end.
    int64_t now = TimeUtility::Now();
    if (!GameState::RemovePremium(GameConfig::Instance().CalculateTimeSkipCost(upgradeEndTimestamp - now))) return false;
    upgradeEndTimestamp = now;  // the per-frame timers finish it on the next frame
    return true;
}
