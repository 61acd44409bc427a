#pragma once
// EntryReasonCondition: travellers of one country must declare this reason for travel.
#include <string>
#include <vector>

#include "Regulations/RegulationCondition.h"

class EntryReasonCondition : public RegulationCondition {
public:
    const CountryData* country = nullptr;
    EntryReason entryReason = EntryReason::Work;
    bool IsCompliant(const NPCData& npc) const override;
};
