/*
 * Passes a traveller whose vaccination field is present and equals the required text key exactly.
 */
#include "game/Regulations/VaccineCondition.h"


bool VaccineCondition::IsCompliant(const NPCData& npc) const {
    const DocumentField field = npc.FindField(DocumentFieldType::VaccinationType);
    if (field.type == DocumentFieldType::None) return false;
    return field.stringValue == vaccine;
}
