#pragma once
// Item: the saved state of one tool. `definition` is written as the asset's name but re-linked
// from definitionId at load, so what a file holds there does not matter.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/Equipment/ItemDefinition.h"
#include "engine/Resources/AssetRef.h"

class PlayerLevelData;

class Item : public std::enable_shared_from_this<Item> {
public:
    Item() = default;  // not an aggregate: the shared-from-this base is built by its own constructor
    int definitionId = 0;
    engine::AssetRef<ItemDefinition> definition;
    int level = 0;  // 0-based index into definition->levels
    float durability = 0.0f;
    bool isRepairing = false;
    int64_t repairStartTimestamp = 0;  // ticks
    int64_t repairEndTimestamp = 0;

    ItemDefinition::ItemLevel Level() const;  // a copy of levels[level]
    float GetDurabilityPercent() const;       // durability / maxDurability, not clamped
    bool Use(const std::function<void(Item&)>& damageStep);  // one strike; false at durability 0
    void Wear(float cost);                    // durability falls, floored at 0
    bool CanUpgrade(const PlayerLevelData& levelData) const;
    bool Upgrade(const PlayerLevelData& levelData);  // pays, level + 1, full durability
    bool IsMaxLevel() const;
    bool StartRepair();   // pays and starts; false changes nothing
    void FinishRepair();  // full durability, toast, events
    void SpeedUpRepairByAd();         // moves both timestamps back by half the whole duration
    bool FinishRepairNowForPremium(); // end = now when the premium is paid
    std::string AssetName() const;    // the definition asset's name, for analytics

    template <class V>
    void Visit(V& v) {
        v("definitionId", definitionId);
        // Written for the reader's sake only: the load re-links by definitionId, so whatever a
        // file holds here is ignored.
        if constexpr (V::writing) v("definition", definition);
        v("level", level);
        v("durability", durability);
        v("isRepairing", isRepairing);
        v("repairStartTimestamp", repairStartTimestamp);
        v("repairEndTimestamp", repairEndTimestamp);
    }
};
