#pragma once
// NPCDataQueries: what the inspection reads from a traveller's documents, beside NPCData's own
// FindField and ContrabandCount.
// Every reader skips empty document slots and documents without fields.
#include <map>
#include <optional>
#include <vector>

#include "Documents/NPCData.h"

class NPCDataQueries {
public:
    // The inspection's checklist: one falsifiable, non-regulation field per type, a mismatched
    // one winning over correct ones, in the order the types first appear.
    static std::vector<DocumentField> GetUniqueFieldsToCheck(const NPCData& npc);
    // Per field type present: true when no field of that type is mismatched.
    static std::map<DocumentFieldType, bool> GetCorrectFieldComparison(const NPCData& npc);
    // Per cargo line: declared quantity equals the real count; none without a cargo list.
    static std::optional<std::vector<bool>> GetCorrectCargoComparison(const NPCData& npc);
};
