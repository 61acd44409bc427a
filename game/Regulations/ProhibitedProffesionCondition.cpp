/*
 * Looks for the stated profession in the blocked list; a traveller without that field fails even
 * when nothing is blocked.
 */
#include "game/Regulations/ProhibitedProffesionCondition.h"

#include <algorithm>


bool ProhibitedProffesionCondition::IsCompliant(const NPCData& npc) const {
    const DocumentField field = npc.FindField(DocumentFieldType::Proffesion);
    if (field.type == DocumentFieldType::None) return false;
    return std::find(blockedProffesions.begin(), blockedProffesions.end(), field.stringValue) ==
           blockedProffesions.end();
}
