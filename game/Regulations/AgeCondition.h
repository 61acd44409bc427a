#pragma once
// AgeCondition: travellers of one country must be at least minAge full years old.
#include <string>
#include <vector>

#include "Regulations/RegulationCondition.h"

class AgeCondition : public RegulationCondition {
public:
    const CountryData* country = nullptr;
    int minAge = 0;  // years
    bool IsCompliant(const NPCData& npc) const override;
};
