#pragma once
// AgeCondition: travellers of one country must be at least minAge full years old.
#include "game/Documents/CountryData.h"
#include "game/Regulations/RegulationCondition.h"
#include "engine/Resources/AssetRef.h"

class AgeCondition : public RegulationCondition {
public:
    engine::AssetRef<CountryData> country;
    int minAge = 0;  // years

    bool IsCompliant(const NPCData& npc) const override;

    template <class V>
    void Visit(V& v) {
        v("country", country);
        v("minAge", minAge);
    }
};
