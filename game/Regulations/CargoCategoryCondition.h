#pragma once
// CargoCategoryCondition: no cargo line may be of a prohibited category (the real cargo, not the declaration).
#include <vector>

#include "Cargo/CargoCategory.h"
#include "Cargo/CargoTypesList.h"
#include "Regulations/RegulationCondition.h"
#include "engine/Resources/AssetRef.h"

class CargoCategoryCondition : public RegulationCondition {
public:
    engine::AssetRef<CargoTypesList> cargoList;
    std::vector<CargoCategory> prohibitedCategories;

    bool IsCompliant(const NPCData& npc) const override;

    template <class V>
    void Visit(V& v) {
        v("cargoList", cargoList);
        v("prohibitedCategories", prohibitedCategories);
    }
};
