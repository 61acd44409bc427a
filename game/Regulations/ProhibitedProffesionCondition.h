#pragma once
// ProhibitedProffesionCondition: travellers of these professions may not enter.
#include <string>
#include <vector>

#include "game/Regulations/RegulationCondition.h"

class ProhibitedProffesionCondition : public RegulationCondition {
public:
    std::vector<std::string> blockedProffesions;  // profession text keys, compared exactly

    bool IsCompliant(const NPCData& npc) const override;

    template <class V>
    void Visit(V& v) {
        v("blockedProffesions", blockedProffesions);
    }
};
