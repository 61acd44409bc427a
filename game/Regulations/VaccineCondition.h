#pragma once
// VaccineCondition: travellers must be vaccinated with this vaccine.
#include <string>

#include "game/Regulations/RegulationCondition.h"

class VaccineCondition : public RegulationCondition {
public:
    std::string vaccine;  // vaccine text key

    bool IsCompliant(const NPCData& npc) const override;

    template <class V>
    void Visit(V& v) {
        v("vaccine", vaccine);
    }
};
