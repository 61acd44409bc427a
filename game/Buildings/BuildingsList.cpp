/*
 * Hands the search to UnlockedAtLevel, with this list as its source.
 */
#include "game/Buildings/BuildingsList.h"

#include "game/Utility/LevelUnlocks.h"

std::vector<std::pair<std::shared_ptr<BuildingDefinition>, int>> BuildingsList::GetBuildingsUnlockedAtLevel(int level) const {
    return UnlockedAtLevel(*this, level);
}
