#pragma once
// ContrabandSurface: what hides a hidden placement, and how each tool works on it.
#include <memory>
#include <vector>

#include "game/Equipment/ItemDefinition.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Resources/AssetRef.h"
#include "engine/Resources/ScriptableObject.h"

class ContrabandSurface : public engine::ScriptableObject {
public:
    struct ItemParams {
        engine::AssetRef<ItemDefinition> item;  // a tool that works on this surface
        float damageMultiplier = 0.0f;          // times the tool level's baseDamage
        float durabilityCost = 0.0f;            // durability the tool loses per use
        std::shared_ptr<const engine::AudioClip> hitClip;  // optional, played on each use

        template <class V>
        void Visit(V& v) {
            v("item", item);
            v("damageMultiplier", damageMultiplier);
            v("durabilityCost", durabilityCost);
        }
    };

    std::vector<ItemParams> itemParams;

    // The first entry for that tool; an all-zero entry (no damage, no wear) when it is not listed.
    ItemParams GetItemParams(const ItemDefinition* definition) const;

    template <class V>
    void Visit(V& v) {
        v("itemParams", itemParams);
    }
};
