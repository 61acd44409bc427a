#pragma once
// VaccineCondition: travellers must be vaccinated with this vaccine.
#include <string>
#include <vector>

#include "Regulations/RegulationCondition.h"

class VaccineCondition : public RegulationCondition {
public:
    std::string vaccine;  // vaccine text key
    bool IsCompliant(const NPCData& npc) const override;
};
