/*
 * Keeps the drawn regulation in memory and its id and draw time in the save, so a restart picks up
 * the same one until its day is over.
 */
#include "game/Regulations/RegulationsList.h"

#include "game/GameState/GameState.h"
#include "game/Utility/TimeUtility.h"

std::shared_ptr<RegulationDefinition> RegulationsList::GetCurrent() {
    SaveData& save = GameState::saveData();
    const int64_t now = TimeUtility::Now();
    if (!currentRegulation) currentRegulation = Get(save.currentRegulationId);
    // With whole ticks this means less than a full duration: at exactly 864000000000 ticks a new
    // one is drawn.
    if (currentRegulation && now - save.lastRegulationChange <= RegulationDuration - 1) return currentRegulation;

    currentRegulation = GetRandom(nullptr);
    save.lastRegulationChange = now;
    if (currentRegulation) save.currentRegulationId = currentRegulation->id;
    return currentRegulation;
}

void RegulationsList::DEBUG_RefreshTime() {
    GameState::saveData().lastRegulationChange = TimeUtility::Now() - (RegulationDuration + 1);
}
