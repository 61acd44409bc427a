#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "game/Buildings/BuildingDefinition.h"
#include "game/Utility/ScriptableList.h"

class BuildingsList : public ScriptableList<BuildingDefinition> {
public:
    // (definition, record j) for every step from record j whose neededLevel is level.
    std::vector<std::pair<std::shared_ptr<BuildingDefinition>, int>> GetBuildingsUnlockedAtLevel(int level) const;
};
