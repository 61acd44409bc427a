#include "Documents/NPCDataQueries.h"

#include <algorithm>

namespace {

constexpr size_t CargoListSlot = 3;

template <class F>
void ForEachField(const NPCData& npc, F&& visit) {
    for (const auto& document : npc.documents) {
        if (!document) continue;
        for (const DocumentField& field : document->fields) visit(field);
    }
}

}  // namespace

DocumentField NPCDataQueries::FindField(const NPCData& npc, DocumentFieldType type) {
    for (const auto& document : npc.documents) {
        if (!document) continue;
        for (const DocumentField& field : document->fields)
            if (field.type == type) return field;
    }
    return DocumentField{};
}

std::vector<DocumentField> NPCDataQueries::GetUniqueFieldsToCheck(const NPCData& npc) {
    std::vector<DocumentField> checklist;
    ForEachField(npc, [&](const DocumentField& field) {
        if (!field.canBeMismatched || field.isRegulationField) return;
        auto it = std::find_if(checklist.begin(), checklist.end(),
                               [&](const DocumentField& f) { return f.type == field.type; });
        if (it == checklist.end()) checklist.push_back(field);
        else if (field.isMismatched) *it = field;
    });
    return checklist;
}

int NPCDataQueries::ContrabandCount(const NPCData& npc) {
    int count = static_cast<int>(npc.contrabandData.size());
    for (const CargoData& line : npc.cargoData)
        count += static_cast<int>(std::count(line.contrabandPlacement.begin(), line.contrabandPlacement.end(), true));
    return count;
}

std::map<DocumentFieldType, bool> NPCDataQueries::GetCorrectFieldComparison(const NPCData& npc) {
    std::map<DocumentFieldType, bool> comparison;
    ForEachField(npc, [&](const DocumentField& field) {
        auto [it, added] = comparison.emplace(field.type, !field.isMismatched);
        if (!added && field.isMismatched) it->second = false;
    });
    return comparison;
}

std::optional<std::vector<bool>> NPCDataQueries::GetCorrectCargoComparison(const NPCData& npc) {
    const auto& cargoList = npc.documents[CargoListSlot];
    if (!cargoList) return std::nullopt;
    for (const DocumentField& field : cargoList->fields) {
        if (field.type != DocumentFieldType::CargoList) continue;
        std::vector<bool> comparison;
        for (size_t j = 0; j < field.cargoQuantities.size(); ++j)
            comparison.push_back(j < npc.cargoData.size() && field.cargoQuantities[j] == npc.cargoData[j].count);
        return comparison;
    }
    return std::nullopt;
}
