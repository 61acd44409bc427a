#include "Buildings/BuildingsList.h"

std::vector<std::pair<std::shared_ptr<BuildingDefinition>, int>> BuildingsList::GetBuildingsUnlockedAtLevel(int level) const {
    std::vector<std::pair<std::shared_ptr<BuildingDefinition>, int>> unlocked;
    for (const auto& element : elements) {
        auto def = element.Lock();
        if (!def) continue;
        // The last record has no step after it: its neededLevel unlocks nothing.
        for (size_t j = 0; j + 1 < def->levels.size(); ++j)
            if (def->levels[j].neededLevel == level) unlocked.emplace_back(def, static_cast<int>(j));
    }
    return unlocked;
}
