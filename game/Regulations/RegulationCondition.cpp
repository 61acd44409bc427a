/*
 * Gives the default answer, which ignores the traveller; derived conditions override it.
 */
#include "game/Regulations/RegulationCondition.h"

bool RegulationCondition::IsCompliant(const NPCData&) const { return true; }
