#pragma once
// QueueEntry: a waiting or inspected vehicle's traveller. isInit marks a real entry, since the
// save writes an absent entry as a fresh one.
#include <memory>

#include "game/Documents/NPCData.h"
#include "engine/Scene/Ref.h"

class VehicleObject;

class QueueEntry {
public:
    bool isInit = false;
    std::shared_ptr<NPCData> npcData;
    engine::Ref<VehicleObject> vehicleInstance{};  // the vehicle in the scene; run-time only, not saved

    template <class V>
    void Visit(V& v) {
        v("isInit", isInit);
        v("npcData", npcData);
    }
};
