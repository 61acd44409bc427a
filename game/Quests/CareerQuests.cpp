/*
 * Finds a career's quests by id and checks saved progress against their targets.
 */
#include "game/Quests/CareerQuests.h"

#include "game/GameState/GameState.h"

std::shared_ptr<Quest> CareerQuests::Find(int id) const {
    for (const auto& quest : quests)
        if (auto target = quest.Lock(); target && target->id == id) return target;
    return nullptr;
}

bool CareerQuests::IsFinished() const {
    for (const auto& record : GameState::saveData().questData) {
        // Daily records are skipped, and a save without career records counts as finished.
        if (!record || !record->isCareerQuest) continue;
        auto quest = Find(record->id);
        if (quest && record->progress < quest->targetValue) return false;
    }
    return true;
}
