/*
 * Derives the inspection's checklist and its field and cargo comparisons from a traveller it only
 * reads. The two field queries share one walk over the documents and differ in the visitor they
 * pass; the cargo query goes straight to its fixed slot.
 */
#include "Documents/NPCDataQueries.h"

#include <algorithm>

namespace {

constexpr size_t CargoListSlot = 3;

// Visits fields in slot order, then in field order within a document. A return inside the visitor
// ends only that field's visit, so it acts like continue.
template <class F>
void ForEachField(const NPCData& npc, F&& visit) {
    for (const auto& document : npc.documents) {
        if (!document) continue;
        for (const DocumentField& field : document->fields) visit(field);
    }
}

}  // namespace

std::vector<DocumentField> NPCDataQueries::GetUniqueFieldsToCheck(const NPCData& npc) {
    std::vector<DocumentField> checklist;
    ForEachField(npc, [&](const DocumentField& field) {
        if (!field.canBeMismatched || field.isRegulationField) return;
        auto it = std::find_if(checklist.begin(), checklist.end(),
                               [&](const DocumentField& f) { return f.type == field.type; });
        // The first field of a type fixes its place in the checklist; a later mismatched one
        // replaces the content but not the position.
        if (it == checklist.end()) checklist.push_back(field);
        else if (field.isMismatched) *it = field;
    });
    return checklist;
}

std::map<DocumentFieldType, bool> NPCDataQueries::GetCorrectFieldComparison(const NPCData& npc) {
    std::map<DocumentFieldType, bool> comparison;
    ForEachField(npc, [&](const DocumentField& field) {
        auto [it, added] = comparison.emplace(field.type, !field.isMismatched);
        // Later fields can only lower the answer: correct, mismatched, correct ends as false.
        if (!added && field.isMismatched) it->second = false;
    });
    return comparison;
}

std::optional<std::vector<bool>> NPCDataQueries::GetCorrectCargoComparison(const NPCData& npc) {
    // The size is tested first, so a traveller with fewer than four slots is never indexed out of
    // range.
    if (npc.documents.size() <= CargoListSlot || !npc.documents[CargoListSlot]) return std::nullopt;
    const auto& cargoList = npc.documents[CargoListSlot];
    for (const DocumentField& field : cargoList->fields) {
        if (field.type != DocumentFieldType::CargoList) continue;
        std::vector<bool> comparison;
        for (size_t j = 0; j < field.cargoQuantities.size(); ++j)
            comparison.push_back(j < npc.cargoData.size() && field.cargoQuantities[j] == npc.cargoData[j].count);
        return comparison;
    }
    return std::nullopt;
}
