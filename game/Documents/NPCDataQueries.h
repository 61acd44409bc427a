#pragma once
// NPCDataQueries: what the regulations and the inspection read from a traveller's documents.
// Every reader skips empty document slots and documents without fields.
#include <map>
#include <optional>
#include <vector>

#include "StandIns/StandInRecords.h"

class NPCDataQueries {
public:
    // The first field of that type over documents 0..3; a None-typed empty field when none.
    static DocumentField FindField(const NPCData& npc, DocumentFieldType type);
    // The inspection's checklist: one falsifiable, non-regulation field per type, a mismatched
    // one winning over correct ones, in the order the types first appear.
    static std::vector<DocumentField> GetUniqueFieldsToCheck(const NPCData& npc);
    // Occupied cargo slots plus vehicle placements.
    static int ContrabandCount(const NPCData& npc);
    // Per field type present: true when no field of that type is mismatched.
    static std::map<DocumentFieldType, bool> GetCorrectFieldComparison(const NPCData& npc);
    // Per cargo line: declared quantity equals the real count; none without a cargo list.
    static std::optional<std::vector<bool>> GetCorrectCargoComparison(const NPCData& npc);
};
