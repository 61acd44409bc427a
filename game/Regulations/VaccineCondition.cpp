#include "Regulations/VaccineCondition.h"

#include "Documents/NPCDataQueries.h"

bool VaccineCondition::IsCompliant(const NPCData& npc) const {
    const DocumentField field = NPCDataQueries::FindField(npc, DocumentFieldType::VaccinationType);
    if (field.type == DocumentFieldType::None) return false;
    return field.stringValue == vaccine;
}
