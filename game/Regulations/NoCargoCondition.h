#pragma once
// NoCargoCondition: travellers of one country (of every country when none is set) carry no cargo.
#include "game/Documents/CountryData.h"
#include "game/Regulations/RegulationCondition.h"
#include "engine/Resources/AssetRef.h"

class NoCargoCondition : public RegulationCondition {
public:
    engine::AssetRef<CountryData> appliedCountry;  // none: everybody

    bool IsCompliant(const NPCData& npc) const override;

    template <class V>
    void Visit(V& v) {
        v("appliedCountry", appliedCountry);
    }
};
