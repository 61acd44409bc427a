#pragma once
// Item: the saved state of one tool. `definition` is written as the asset's name but re-linked
// from definitionId at load, so what a file holds there does not matter.
#include <cstdint>

#include "Equipment/ItemDefinition.h"
#include "engine/Resources/AssetRef.h"

class Item {
public:
    int definitionId = 0;
    engine::AssetRef<ItemDefinition> definition;
    int level = 0;  // 0-based index into definition->levels
    float durability = 0.0f;
    bool isRepairing = false;
    int64_t repairStartTimestamp = 0;  // ticks
    int64_t repairEndTimestamp = 0;

    template <class V>
    void Visit(V& v) {
        v("definitionId", definitionId);
        v("definition", definition);
        v("level", level);
        v("durability", durability);
        v("isRepairing", isRepairing);
        v("repairStartTimestamp", repairStartTimestamp);
        v("repairEndTimestamp", repairEndTimestamp);
    }
};
