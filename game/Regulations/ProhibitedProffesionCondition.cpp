#include "Regulations/ProhibitedProffesionCondition.h"

#include <algorithm>

#include "Documents/NPCDataQueries.h"

bool ProhibitedProffesionCondition::IsCompliant(const NPCData& npc) const {
    const DocumentField field = NPCDataQueries::FindField(npc, DocumentFieldType::Proffesion);
    if (field.type == DocumentFieldType::None) return false;
    return std::find(blockedProffesions.begin(), blockedProffesions.end(), field.stringValue) ==
           blockedProffesions.end();
}
