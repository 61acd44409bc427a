/*
 * Leaves the decision to the linked condition, or passes when none is linked.
 */
#include "game/Regulations/RegulationDefinition.h"

bool RegulationDefinition::IsCompliant(const NPCData& npc) const { return !condition || condition->IsCompliant(npc); }
