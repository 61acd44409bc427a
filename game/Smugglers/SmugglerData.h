#pragma once
// SmugglerData: one of today's wanted smugglers and the traveller prepared for them.
#include <memory>

#include "game/Documents/NPCData.h"
#include "game/Smugglers/SmugglerType.h"

struct SmugglerData {
    SmugglerType type = SmugglerType::None;
    int spawnIndex = 0;    // which vehicle of the day, 0 = the first
    int definitionId = 0;  // id of the SmugglerDefinition
    int number = 0;        // running number over the whole game
    std::shared_ptr<NPCData> npcData;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("spawnIndex", spawnIndex);
        v("definitionId", definitionId);
        v("number", number);
        v("npcData", npcData);
    }
};
