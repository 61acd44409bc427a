#pragma once
// RegulationsList: the regulations; one drawn at random stays in force for 24 hours from its draw.
#include <cstdint>

#include "Regulations/RegulationDefinition.h"

class RegulationsList : public ScriptableList<RegulationDefinition> {
public:
    static constexpr int64_t RegulationDuration = 864000000000;  // ticks in 24 hours

    // The regulation in force; draws a new one (and saves its id and time) once a day has passed.
    const RegulationDefinition* GetCurrent();
    // Development: makes the next GetCurrent draw.
    void DEBUG_RefreshTime();

    const RegulationDefinition* currentRegulation = nullptr;  // in memory only
};
