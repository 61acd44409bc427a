#pragma once
// Building: the saved state of one base building. `definition` is linked from definitionId at
// load and is not saved.
#include <cstdint>

#include "Buildings/BuildingDefinition.h"
#include "engine/Resources/AssetRef.h"

class Building {
public:
    int definitionId = 0;
    engine::AssetRef<BuildingDefinition> definition;
    int currentLevel = 0;  // 0-based index into definition->levels
    bool isUpgrading = false;
    int64_t upgradeStartTimestamp = 0;  // ticks
    int64_t upgradeEndTimestamp = 0;

    template <class V>
    void Visit(V& v) {
        v("definitionId", definitionId);
        v("currentLevel", currentLevel);
        v("isUpgrading", isUpgrading);
        v("upgradeStartTimestamp", upgradeStartTimestamp);
        v("upgradeEndTimestamp", upgradeEndTimestamp);
    }
};
