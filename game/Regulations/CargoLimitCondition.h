#pragma once
// CargoLimitCondition: travellers of one country may declare at most a limit of some cargo types.
#include <vector>

#include "Regulations/RegulationCondition.h"

class CargoTypesList;

class CargoLimitCondition : public RegulationCondition {
public:
    struct Limit {
        const CargoType* cargoType = nullptr;
        int count = 0;
    };

    const CargoTypesList* cargoTypes = nullptr;
    const CountryData* country = nullptr;
    std::vector<Limit> limits;

    bool IsCompliant(const NPCData& npc) const override;
};
