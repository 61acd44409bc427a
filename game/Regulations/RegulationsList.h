#pragma once
// RegulationsList: the regulations; one drawn at random stays in force for 24 hours from its draw.
#include <cstdint>
#include <memory>

#include "game/Regulations/RegulationDefinition.h"
#include "game/Utility/ScriptableList.h"

class RegulationsList : public ScriptableList<RegulationDefinition> {
public:
    static constexpr int64_t RegulationDuration = 864000000000;  // ticks in 24 hours

    // The regulation in force; draws a new one (saving its id and time) once a day has passed
    // since the last draw, or when none is known. Null only for an empty list.
    std::shared_ptr<RegulationDefinition> GetCurrent();
    void DEBUG_RefreshTime();  // development: the next GetCurrent draws

    std::shared_ptr<RegulationDefinition> currentRegulation;  // in memory only
};
