#pragma once
// CargoCategoryCondition: no cargo line may be of a prohibited category (the real cargo, not the declaration).
#include <vector>

#include "game/Cargo/CargoCategory.h"
#include "game/Cargo/CargoTypesList.h"
#include "game/Regulations/RegulationCondition.h"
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
