#pragma once
// RegulationCondition: the rule a traveller must meet to be let in. The base lets everybody in.
#include "StandIns/StandInRecords.h"

class RegulationCondition {
public:
    virtual ~RegulationCondition() = default;
    virtual bool IsCompliant(const NPCData& npc) const;
};
