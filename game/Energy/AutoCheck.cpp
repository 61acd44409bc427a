/*
 * Sells the automatic check: prices it by row, takes the energy, then corrects the checklist and
 * marks the traveller. The cost is filled in before anything can be refused.
 */
#include "game/Energy/AutoCheck.h"

#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/analytics/EventAnalytics.h"

int AutoCheck::Cost(int rowCount) { return GameConfig::Instance().autoCheckEnergyCost * rowCount; }

AutoCheck::Outcome AutoCheck::Use(NPCData& npc, ReportChecklist& checklist) {
    Outcome outcome;
    outcome.cost = Cost(checklist.GetFieldsCount());
    // Availability is tested first, so a traveller already checked never reaches the energy
    // withdrawal.
    if (!IsAvailable(npc) || !GameState::RemoveEnergy(outcome.cost)) return outcome;
    checklist.SetCorrectResult();
    npc.documentAutoChecked = true;
    EventAnalytics::AutoCheckUsed();
    outcome.used = true;
    return outcome;
}
