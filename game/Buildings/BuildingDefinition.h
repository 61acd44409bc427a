/*
 * Holds the fixed data of a base building, shared by reference from its saved state. Visit handles
 * the base class's fields first, then its own.
 */
#pragma once
// BuildingDefinition: a base building, its bonus kind and its levels (at least one).
#include <string>
#include <vector>

#include "game/Buildings/BuildingBonusType.h"
#include "game/Buildings/BuildingLevel.h"
#include "game/Utility/ScriptableObjID.h"

class BuildingDefinition : public ScriptableObjID {
public:
    std::string buildingName;       // text keys
    // Formatted with the next level's gain; at the last level descriptionMaxLvl is shown instead,
    // unformatted.
    std::string description;
    std::string descriptionMaxLvl;
    std::string effectDescription;
    BuildingBonusType bonusType = BuildingBonusType::None;
    std::vector<BuildingLevel> levels;

    template <class V>
    void Visit(V& v) {
        ScriptableObjID::Visit(v);
        v("buildingName", buildingName);
        v("description", description);
        v("descriptionMaxLvl", descriptionMaxLvl);
        v("effectDescription", effectDescription);
        v("bonusType", bonusType);
        v("levels", levels);
    }
};
