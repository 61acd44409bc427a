/*
 * Answers questions about one traveller by scanning the document slots in order and, where needed,
 * the cargo lines. Null slots are passed over, and fields are returned as copies, so changing a
 * result leaves the traveller as it was.
 */
#include "game/Documents/NPCData.h"

#include <algorithm>

DocumentField NPCData::FindField(DocumentFieldType type) const {
    // Slot order decides: a type present in several documents is answered from the lowest slot,
    // even if a later copy is mismatched.
    for (const auto& document : documents) {
        if (!document) continue;
        for (const auto& field : document->fields)
            if (field.type == type) return field;
    }
    // Only the type marks a miss; the value members keep their defaults, so test the type before
    // reading them.
    DocumentField none;
    none.type = DocumentFieldType::None;
    return none;
}

int NPCData::ContrabandCount() const {
    // Two entries here plus one cargo line with placements {true, false, true} give 4.
    int count = static_cast<int>(contrabandData.size());
    for (const auto& line : cargoData)
        count += static_cast<int>(std::count(line.contrabandPlacement.begin(), line.contrabandPlacement.end(), true));
    return count;
}

std::vector<DocumentField> NPCData::GetUniqueFieldsToCheck() const {
    std::vector<DocumentField> fields;  // in the order each type was first added
    for (const auto& document : documents) {
        if (!document) continue;
        for (const auto& field : document->fields) {
            if (!field.canBeMismatched || field.isRegulationField) continue;
            auto known = std::find_if(fields.begin(), fields.end(),
                                      [&](const DocumentField& taken) { return taken.type == field.type; });
            // A mismatched field overwrites the kept one in place, so the type keeps its position
            // in the list. Among several mismatched fields of one type the last wins.
            if (known == fields.end())
                fields.push_back(field);
            else if (field.isMismatched)
                *known = field;
        }
    }
    return fields;
}

std::map<DocumentFieldType, bool> NPCData::GetCorrectFieldComparison() const {
    std::map<DocumentFieldType, bool> correct;
    for (const auto& document : documents) {
        if (!document) continue;
        for (const auto& field : document->fields) {
            // emplace leaves an existing entry alone, so a type that has turned false stays false
            // whatever later documents hold.
            auto [entry, added] = correct.emplace(field.type, true);
            if (field.isMismatched) entry->second = false;
        }
    }
    return correct;
}

std::optional<std::vector<bool>> NPCData::GetCorrectCargoComparison() const {
    constexpr size_t cargoListSlot = 3;
    if (documents.size() <= cargoListSlot || !documents[cargoListSlot]) return std::nullopt;
    for (const auto& field : documents[cargoListSlot]->fields) {
        if (field.type != DocumentFieldType::CargoList) continue;
        std::vector<bool> correct;
        // The result follows the declared quantities: {5, 3, 2} against counts {5, 4} gives {true,
        // false, false}, the last because no cargo line stands behind it. Cargo lines beyond the
        // declared ones get no entry.
        for (size_t line = 0; line < field.cargoQuantities.size(); ++line)
            correct.push_back(line < cargoData.size() && field.cargoQuantities[line] == cargoData[line].count);
        return correct;
    }
    return std::nullopt;
}
