#pragma once
// RegulationDefinition: one rule of the day, with the document every new traveller carries for it.
#include <memory>
#include <string>

#include "Regulations/RegulationCondition.h"

class RegulationDefinition : public ScriptableObjID {
public:
    const DocumentDefinition* relatedDocument = nullptr;  // may be none
    const RegulationCondition* condition = nullptr;      // none: everybody complies
    std::string title;        // text key
    std::string description;  // text key

    bool IsCompliant(const NPCData& npc) const;
};
