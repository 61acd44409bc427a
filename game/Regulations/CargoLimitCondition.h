#pragma once
// CargoLimitCondition: travellers of one country may declare at most a limit of some cargo types.
#include <vector>

#include "game/Cargo/CargoTypesList.h"
#include "game/Documents/CountryData.h"
#include "game/Regulations/RegulationCondition.h"
#include "engine/Resources/AssetRef.h"

class CargoLimitCondition : public RegulationCondition {
public:
    struct Limit {
        engine::AssetRef<CargoType> cargoType;
        int count = 0;

        template <class V>
        void Visit(V& v) {
            v("cargoType", cargoType);
            v("count", count);
        }
    };

    engine::AssetRef<CargoTypesList> cargoTypes;
    engine::AssetRef<CountryData> country;
    std::vector<Limit> limits;

    // A traveller without cargo complies: there is nothing to be over a limit.
    bool IsCompliant(const NPCData& npc) const override;

    template <class V>
    void Visit(V& v) {
        v("cargoTypes", cargoTypes);
        v("country", country);
        v("limits", limits);
    }
};
