#pragma once
// DocumentsList: every document kind.
#include <memory>
#include <vector>

#include "game/Documents/DocumentDefinition.h"
#include "engine/Resources/AssetRef.h"
#include "engine/Resources/ScriptableObject.h"

class DocumentsList : public engine::ScriptableObject {
public:
    std::vector<engine::AssetRef<DocumentDefinition>> documents;

    // The first definition with that id; null when none.
    std::shared_ptr<DocumentDefinition> Find(int id) const {
        for (const auto& document : documents)
            if (auto target = document.Lock(); target && target->id == id) return target;
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("documents", documents);
    }
};
