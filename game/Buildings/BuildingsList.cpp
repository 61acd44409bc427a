#include "Buildings/BuildingsList.h"

#include "Utility/LevelUnlocks.h"

std::vector<std::pair<std::shared_ptr<BuildingDefinition>, int>> BuildingsList::GetBuildingsUnlockedAtLevel(int level) const {
    return UnlockedAtLevel(*this, level);
}
