#pragma once
// CargoCategoryCondition: no cargo line may be of a prohibited category (the real cargo, not the declaration).
#include <string>
#include <vector>

#include "Regulations/RegulationCondition.h"

class CargoTypesList;

class CargoCategoryCondition : public RegulationCondition {
public:
    const CargoTypesList* cargoList = nullptr;
    std::vector<CargoCategory> prohibitedCategories;
    bool IsCompliant(const NPCData& npc) const override;
};
