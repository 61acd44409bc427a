/*
 * Compares the declared reason, as text, with the name of the required one; other countries'
 * travellers pass, and a missing field fails.
 */
#include "game/Regulations/EntryReasonCondition.h"

#include "game/NPC/EntryReasonNames.h"

bool EntryReasonCondition::IsCompliant(const NPCData& npc) const {
    if (!country || npc.countryId != country->id) return true;
    const DocumentField field = npc.FindField(DocumentFieldType::EntryReason);
    if (field.type == DocumentFieldType::None) return false;
    return field.stringValue == EntryReasonNames::Name(entryReason);
}
