#pragma once
// BuildingLevel: level i itself (image, bonus) and the step from level i to i + 1.
#include <string>

#include "engine/Resources/AssetRef.h"

class BuildingDefinition;

struct BuildingLevel {
    float upgradeTime = 0.0f;  // seconds
    int upgradeCost = 0;       // money
    int neededLevel = 0;       // player level, as shown
    engine::AssetRef<BuildingDefinition> neededBuilding;
    int neededBuildingLevel = 0;  // as shown
    bool updateVisuals = false;
    std::string image;  // sprite names
    std::string icon;
    float bonusValue = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("upgradeTime", upgradeTime);
        v("upgradeCost", upgradeCost);
        v("neededLevel", neededLevel);
        v("neededBuilding", neededBuilding);
        v("neededBuildingLevel", neededBuildingLevel);
        v("updateVisuals", updateVisuals);
        v("image", image);
        v("icon", icon);
        v("bonusValue", bonusValue);
    }
};
