#pragma once
// LevelUnlocks: what reaching a player level unlocks in a list of levelled definitions (buildings,
// tools), whose records each carry the neededLevel of the step to the next record.
#include <memory>
#include <utility>
#include <vector>

#include "game/Utility/ScriptableList.h"

// (definition, record j) for every step from record j whose neededLevel is level.
template <class T>
std::vector<std::pair<std::shared_ptr<T>, int>> UnlockedAtLevel(const ScriptableList<T>& list, int level) {
    std::vector<std::pair<std::shared_ptr<T>, int>> unlocked;
    for (const auto& element : list.elements) {
        auto def = element.Lock();
        if (!def) continue;
        // The last record has no step after it: its neededLevel unlocks nothing.
        for (size_t j = 0; j + 1 < def->levels.size(); ++j)
            if (def->levels[j].neededLevel == level) unlocked.emplace_back(def, static_cast<int>(j));
    }
    return unlocked;
}
