#pragma once
// NoCargoCondition: travellers of one country (or everybody) may carry no cargo.
#include <string>
#include <vector>

#include "Regulations/RegulationCondition.h"

class NoCargoCondition : public RegulationCondition {
public:
    const CountryData* appliedCountry = nullptr;  // none: everybody
    bool IsCompliant(const NPCData& npc) const override;
};
