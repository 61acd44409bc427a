#pragma once
// RegulationCondition: the rule a traveller must meet to be let in. The base lets everybody in.
// Each kind is a data asset of its own type; regulations link to one by name.
#include "game/Documents/NPCData.h"
#include "engine/Resources/ScriptableObject.h"

class RegulationCondition : public engine::ScriptableObject {
public:
    virtual bool IsCompliant(const NPCData& npc) const;

    template <class V>
    void Visit(V&) {}
};
