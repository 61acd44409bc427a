/*
 * Builds an inspection record in two steps that work on the same InspectionResult. BuildChecklist
 * writes the rows and, along the way, the flags for document errors and a regulation breach.
 * Complete adds the contraband and turns those flags into the correct decision, so it has to run
 * after BuildChecklist. IsComplete tells a record that has been through both steps from one that
 * stopped after the first.
 */
#include "game/Screening/ScreeningRecordBuilder.h"

#include <utility>

#include "game/Documents/DocumentFieldTypeNames.h"
#include "game/GameState/GameState.h"
#include "engine/Core/Log.h"

std::shared_ptr<InspectionResult> ScreeningRecordBuilder::BuildChecklist(const NPCData& npc,
                                                                          const CargoTypesList& cargoList,
                                                                          RegulationsList* regulations) {
    auto result = std::make_shared<InspectionResult>();
    // Set while the decision is still open, so isInit alone does not mean the record is finished;
    // IsComplete asks for a decision too.
    result->isInit = true;
    AddDocumentRows(*result, npc);
    AddRegulationRow(*result, npc, regulations);
    AddCargoRows(*result, npc, cargoList);
    return result;
}

std::shared_ptr<FieldComparison> ScreeningRecordBuilder::Row(std::string fieldName, bool isCorrect) {
    auto row = std::make_shared<FieldComparison>();
    row->fieldName = std::move(fieldName);
    row->isCorrect = isCorrect;
    // Marks start set, so a row the player leaves alone stands as the claim that it is right. The
    // player has to clear the mark on a faulty row.
    row->playerCheck = true;
    return row;
}

void ScreeningRecordBuilder::AddDocumentRows(InspectionResult& result, const NPCData& npc) {
    result.documentFields = npc.GetUniqueFieldsToCheck();
    for (const DocumentField& field : result.documentFields) {
        result.documentComparison.push_back(Row("Ins_" + DocumentFieldTypeNames::Name(field.type), !field.isMismatched));
        // One mismatched field is enough; later matching fields do not reset the flag.
        if (field.isMismatched) result.hadDocumentErrors = true;
    }
}

void ScreeningRecordBuilder::AddRegulationRow(InspectionResult& result, const NPCData& npc, RegulationsList* regulations) {
    // The tutorial teaches documents first: no regulation row, and a breach does not count.
    if (!regulations || !GameState::tutorialFinished()) return;
    const auto regulation = regulations->GetCurrent();
    if (!regulation) return;
    // One test feeds two uses: the flag goes into the correct decision, while the row below holds
    // the opposite value as the truth for the player's mark.
    result.incompliantWithRegulation = !regulation->IsCompliant(npc);
    result.regulationComparison = Row("Ins_Regulation", !result.incompliantWithRegulation);
}

void ScreeningRecordBuilder::AddCargoRows(InspectionResult& result, const NPCData& npc, const CargoTypesList& cargoList) {
    const DocumentField declared = npc.FindField(DocumentFieldType::CargoList);
    for (size_t line = 0; line < npc.cargoData.size(); ++line) {
        const CargoData& cargo = npc.cargoData[line];
        const auto type = cargoList.Find(cargo.typeId);
        if (!type) engine::Log::Warning("INSPECTION: cargo type " + std::to_string(cargo.typeId) + " is not in the cargo list");
        // A line the cargo list does not declare cannot match what is carried.
        const bool isDeclared = line < declared.cargoQuantities.size();
        // Lines are compared by position, not by cargo type. With 10 and 5 declared and 10, 7 and
        // 3 carried, the rows are correct, wrong and wrong, the third because nothing is declared
        // for it.
        const bool isCorrect = isDeclared && declared.cargoQuantities[line] == cargo.count;
        // An unknown type still gets a row, with an empty name, so the rows stay in step with the
        // traveller's cargo lines.
        result.cargoComparison.push_back(Row(type ? type->cargoName : std::string(), isCorrect));
    }
}

void ScreeningRecordBuilder::Complete(InspectionResult& result, const NPCData& npc,
                                       const std::vector<std::string>& vehicleContrabands,
                                       const std::vector<std::string>& cargoContrabands) {
    result.foundContraband.clear();
    // Repeated names are kept, because scoring counts entries: two placements with the same name
    // are two pieces to find.
    result.allContraband = vehicleContrabands;
    result.allContraband.insert(result.allContraband.end(), cargoContrabands.begin(), cargoContrabands.end());
    result.hasContraband = !result.allContraband.empty();
    result.isSmuggler = npc.isSmuggler;
    result.correctDecision = CorrectDecision(result.hasContraband, result.hadDocumentErrors, result.incompliantWithRegulation);
}

InspectionDecision ScreeningRecordBuilder::CorrectDecision(bool hasContraband, bool hadDocumentErrors,
                                                            bool incompliantWithRegulation) {
    if (hasContraband) return InspectionDecision::Arrest;
    if (hadDocumentErrors || incompliantWithRegulation) return InspectionDecision::TurnBack;
    return InspectionDecision::LetIn;
}

bool ScreeningRecordBuilder::IsComplete(const InspectionResult& result) {
    return result.isInit && result.correctDecision != InspectionDecision::None;
}
