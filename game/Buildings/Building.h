#pragma once
// Building: the saved state of one base building. `definition` is linked from definitionId at
// load and is not saved.
#include <cstdint>
#include <memory>

#include "game/Buildings/BuildingDefinition.h"
#include "engine/Resources/AssetRef.h"

class PlayerLevelData;

class Building : public std::enable_shared_from_this<Building> {
public:
    Building() = default;  // not an aggregate: the shared-from-this base is built by its own constructor
    int definitionId = 0;
    engine::AssetRef<BuildingDefinition> definition;
    int currentLevel = 0;  // 0-based index into definition->levels
    bool isUpgrading = false;
    int64_t upgradeStartTimestamp = 0;  // ticks
    int64_t upgradeEndTimestamp = 0;

    const BuildingLevel& Level() const;      // levels[currentLevel]
    const BuildingLevel* NextLevel() const;  // levels[currentLevel + 1]; null at the last level
    bool IsMaxLevel() const;
    bool CanUpgrade(const PlayerLevelData& levelData) const;  // level, player level and building tests
    bool StartUpgrade(const PlayerLevelData& levelData);      // pays and starts; false changes nothing
    void FinishUpgrade();                                     // level + 1, toast, events
    void SpeedUpByAd();           // moves both timestamps back by half the whole duration
    int FinishNowCost() const;    // premium price of the remaining time
    bool FinishNowForPremium();   // end = now when the premium is paid
    // Whether the saved building of that definition has reached a shown level (none: true).
    static bool RequirementMet(const BuildingDefinition* neededBuilding, int neededBuildingLevel);

    template <class V>
    void Visit(V& v) {
        v("definitionId", definitionId);
        v("currentLevel", currentLevel);
        v("isUpgrading", isUpgrading);
        v("upgradeStartTimestamp", upgradeStartTimestamp);
        v("upgradeEndTimestamp", upgradeEndTimestamp);
    }
};
