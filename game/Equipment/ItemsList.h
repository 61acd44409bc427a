#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "game/Equipment/ItemDefinition.h"
#include "game/Utility/ScriptableList.h"

class ItemsList : public ScriptableList<ItemDefinition> {
public:
    void FillEquipment() const;  // the first-start tools: one per definition, level 0, full durability
    // (definition, record j) for every step from record j whose neededLevel is level.
    std::vector<std::pair<std::shared_ptr<ItemDefinition>, int>> GetItemsUnlockedAtLevel(int level) const;
};
