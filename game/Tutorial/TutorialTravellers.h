#pragma once
// TutorialTravellers: the scripted travellers the tutorial adds to the queue, by index.
#include <vector>

#include "game/Documents/NPCData.h"
#include "engine/Resources/ScriptableObject.h"

class TutorialTravellers : public engine::ScriptableObject {
public:
    std::vector<NPCData> npcs;

    template <class V>
    void Visit(V& v) {
        v("npcs", npcs);
    }
};
