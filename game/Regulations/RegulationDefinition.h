#pragma once
// RegulationDefinition: one rule of the day, with the document every new traveller carries for it.
#include <string>

#include "game/Documents/DocumentDefinition.h"
#include "game/Regulations/RegulationCondition.h"
#include "game/Utility/ScriptableObjID.h"
#include "engine/Resources/AssetRef.h"

class RegulationDefinition : public ScriptableObjID {
public:
    engine::AssetRef<DocumentDefinition> relatedDocument;  // may be none
    engine::AssetRef<RegulationCondition> condition;       // none: everybody complies
    std::string title;        // text key
    std::string description;  // text key

    bool IsCompliant(const NPCData& npc) const;

    template <class V>
    void Visit(V& v) {
        ScriptableObjID::Visit(v);
        v("relatedDocument", relatedDocument);
        v("condition", condition);
        v("title", title);
        v("description", description);
    }
};
