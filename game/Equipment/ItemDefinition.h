#pragma once
// ItemDefinition: a search tool and its levels. Level i describes the tool at that level and the
// price and requirements of the step to level i + 1.
#include <string>
#include <vector>

#include "game/Buildings/BuildingDefinition.h"
#include "game/Equipment/ItemType.h"
#include "game/Utility/ScriptableObjID.h"
#include "engine/Resources/AssetRef.h"

class ItemDefinition : public ScriptableObjID {
public:
    struct ItemLevel {
        std::string sprite;  // sprite names
        std::string levelUpSprite;
        float baseDamage = 0.0f;
        int maxDurability = 0;
        std::string name;  // text key
        int repairCost = 0;
        float repairTime = 0.0f;  // seconds
        int upgradeCost = 0;
        int neededLevel = 0;  // player level, as shown
        engine::AssetRef<BuildingDefinition> neededBuilding;
        int neededBuildingLevel = 0;  // as shown

        template <class V>
        void Visit(V& v) {
            v("sprite", sprite);
            v("levelUpSprite", levelUpSprite);
            v("baseDamage", baseDamage);
            v("maxDurability", maxDurability);
            v("name", name);
            v("repairCost", repairCost);
            v("repairTime", repairTime);
            v("upgradeCost", upgradeCost);
            v("neededLevel", neededLevel);
            v("neededBuilding", neededBuilding);
            v("neededBuildingLevel", neededBuildingLevel);
        }
    };

    ItemType type = ItemType::Knife;
    std::vector<ItemLevel> levels;

    template <class V>
    void Visit(V& v) {
        ScriptableObjID::Visit(v);
        v("type", type);
        v("levels", levels);
    }
};
