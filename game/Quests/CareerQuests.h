#pragma once
// CareerQuests: one career, an ordered set of quests played together. The quests must also be
// elements of the QuestsList, where progress and targets are looked up.
#include <memory>
#include <vector>

#include "game/Quests/Quest.h"
#include "engine/Resources/AssetRef.h"
#include "engine/Resources/ScriptableObject.h"

class CareerQuests : public engine::ScriptableObject {
public:
    std::vector<engine::AssetRef<Quest>> quests;

    std::shared_ptr<Quest> Find(int id) const;  // the first quest of this career with that id; null when none
    // Every saved career record whose quest is in this career has reached its target.
    bool IsFinished() const;

    template <class V>
    void Visit(V& v) {
        v("quests", quests);
    }
};
