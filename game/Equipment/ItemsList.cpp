/*
 * Creates the starting tools from the listed definitions and looks up what opens at a player
 * level.
 */
#include "game/Equipment/ItemsList.h"

#include "game/GameState/GameState.h"
#include "game/Utility/LevelUnlocks.h"

void ItemsList::FillEquipment() const {
    std::vector<std::shared_ptr<Item>> equipment;
    for (const auto& element : elements) {
        auto def = element.Lock();
        // A definition that cannot be reached gives no tool.
        if (!def) continue;
        auto item = std::make_shared<Item>();
        item->definitionId = def->id;
        item->definition = engine::AssetRef<ItemDefinition>(def);
        item->level = 0;
        item->durability = def->levels.empty() ? 0.0f : static_cast<float>(def->levels.front().maxDurability);
        equipment.push_back(std::move(item));
    }
    // This replaces the whole saved list, so earlier tools lose their levels and wear.
    GameState::saveData().equipment = std::move(equipment);
}

std::vector<std::pair<std::shared_ptr<ItemDefinition>, int>> ItemsList::GetItemsUnlockedAtLevel(int level) const {
    return UnlockedAtLevel(*this, level);
}
