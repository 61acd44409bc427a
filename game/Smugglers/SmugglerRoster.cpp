/*
 * Draws the day's wanted smugglers into the save record. Two shuffled index lists, one of
 * definitions and one of queue positions, are read in step, so no definition or position is used
 * twice in a day.
 */
#include "game/Smugglers/SmugglerRoster.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/NPC/NPCDataGenerator.h"
#include "game/Smugglers/SmugglersList.h"
#include "game/Utility/Utility.h"
#include "engine/Core/Random.h"

void SmugglerRoster::CreateNewSmugglers(const SmugglersList& smugglers, NPCDataGenerator& npcGenerator) {
    const int maxSmugglers = GameConfig::Instance().maxSmugglers;
    // Only the first maxSmugglers definitions take part; a shorter list offers only its own.
    std::vector<int> definitions(static_cast<size_t>(std::max(0, std::min(maxSmugglers, smugglers.Count()))));
    Utility::RandomIndices(definitions);
    std::vector<int> spawnIndices(static_cast<size_t>(std::max(0, GameState::QueueDailyLimit())));
    Utility::RandomIndices(spawnIndices);

    // Never more smugglers than positions to draw them from.
    const int most = static_cast<int>(std::min(definitions.size(), spawnIndices.size()));
    // The upper bound is exclusive, hence the + 1: with 5 definitions and 3 positions, most is 3
    // and the count is 0 to 3.
    const int count = engine::Random::Range(0, most + 1);

    SaveData& save = GameState::saveData();
    // Drops the previous roster whole, even when the new count is 0.
    save.smugglers.assign(static_cast<size_t>(count), SmugglerData{});
    for (int i = 0; i < count; ++i) {
        const auto definition = smugglers[definitions[static_cast<size_t>(i)]];
        SmugglerData& entry = save.smugglers[static_cast<size_t>(i)];
        entry.npcData = std::make_shared<NPCData>(npcGenerator.CreateNew(-1, true));
        entry.type = definition->type;
        entry.spawnIndex = spawnIndices[static_cast<size_t>(i)];
        entry.definitionId = definition->id;
        // The counter runs on across rosters: from 7, two new entries get 8 and 9.
        entry.number = save.allSmugglersCount + 1;
        ++save.allSmugglersCount;
    }
}
