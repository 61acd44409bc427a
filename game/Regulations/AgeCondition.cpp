/*
 * Turns dates into yyyymmdd numbers and compares ages in full years. Travellers of other countries
 * pass; a missing birth date fails.
 */
#include "game/Regulations/AgeCondition.h"


namespace {
int YearMonthDay(const Date& date) { return (date.years * 100 + date.months) * 100 + date.days; }
}  // namespace

bool AgeCondition::IsCompliant(const NPCData& npc) const {
    if (!country || npc.countryId != country->id) return true;
    const DocumentField field = npc.FindField(DocumentFieldType::BirthDate);
    if (field.type == DocumentFieldType::None) return false;
    // The division drops the unfinished year: 20240310 - 20060311 = 179999 gives 17, and one day
    // later 180000 gives 18.
    const int age = (YearMonthDay(Date::Now()) - YearMonthDay(field.dateValue)) / 10000;
    return age >= minAge;
}
