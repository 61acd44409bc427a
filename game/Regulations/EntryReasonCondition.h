#pragma once
// EntryReasonCondition: travellers of one country must declare this reason for travel.
#include "game/Documents/CountryData.h"
#include "game/Documents/EntryReason.h"
#include "game/Regulations/RegulationCondition.h"
#include "engine/Resources/AssetRef.h"

class EntryReasonCondition : public RegulationCondition {
public:
    engine::AssetRef<CountryData> country;
    EntryReason entryReason = EntryReason::Work;

    bool IsCompliant(const NPCData& npc) const override;

    template <class V>
    void Visit(V& v) {
        v("country", country);
        v("entryReason", entryReason);
    }
};
