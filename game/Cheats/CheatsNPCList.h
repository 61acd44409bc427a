#pragma once
// CheatsNPCList: recorded travellers that the console can bring back to the inspection point.
// Authored entries come with the content; entries recorded while playing live in memory only.
#include <memory>
#include <string>
#include <vector>

#include "game/Documents/NPCData.h"
#include "engine/Resources/ScriptableObject.h"

class CheatsNPCList : public engine::ScriptableObject {
public:
    class CheatedNPC {
    public:
        std::string key;                // the name it was recorded under
        std::shared_ptr<NPCData> data;  // shared with the inspection it was recorded from

        template <class V>
        void Visit(V& v) {
            v("key", key);
            v("data", data);
        }
    };

    std::vector<CheatedNPC> npcs;

    template <class V>
    void Visit(V& v) {
        v("npcs", npcs);
    }
};
