/*
 * Lets other countries' travellers through and asks the rest for an empty cargo list.
 */
#include "game/Regulations/NoCargoCondition.h"

bool NoCargoCondition::IsCompliant(const NPCData& npc) const {
    if (appliedCountry && npc.countryId != appliedCountry->id) return true;
    return npc.cargoData.empty();
}
