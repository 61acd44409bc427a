#include "Equipment/ItemsList.h"

#include "GameState/GameState.h"

void ItemsList::FillEquipment() const {
    std::vector<std::shared_ptr<Item>> equipment;
    for (const auto& element : elements) {
        auto def = element.Lock();
        if (!def) continue;
        auto item = std::make_shared<Item>();
        item->definitionId = def->id;
        item->definition = engine::AssetRef<ItemDefinition>(def);
        item->level = 0;
        item->durability = def->levels.empty() ? 0.0f : static_cast<float>(def->levels.front().maxDurability);
        equipment.push_back(std::move(item));
    }
    GameState::saveData().equipment = std::move(equipment);
}

std::vector<std::pair<std::shared_ptr<ItemDefinition>, int>> ItemsList::GetItemsUnlockedAtLevel(int level) const {
    std::vector<std::pair<std::shared_ptr<ItemDefinition>, int>> unlocked;
    for (const auto& element : elements) {
        auto def = element.Lock();
        if (!def) continue;
        // The last record has no step after it: its neededLevel unlocks nothing.
        for (size_t j = 0; j + 1 < def->levels.size(); ++j)
            if (def->levels[j].neededLevel == level) unlocked.emplace_back(def, static_cast<int>(j));
    }
    return unlocked;
}
