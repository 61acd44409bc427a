#pragma once
// ScreeningRecordBuilder: builds the record of a new inspection in the two steps of the
// inspection screen's start-up: the checklist rows on the first frame, then the contraband on
// board and the decision the rules require.
#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoTypesList.h"
#include "game/Documents/NPCData.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Utility/Save/InspectionResult.h"

class ScreeningRecordBuilder {
public:
    // A new record with its document, regulation (only after the tutorial) and cargo rows, every
    // mark set. `regulations` may be null: then no regulation is checked.
    static std::shared_ptr<InspectionResult> BuildChecklist(const NPCData& npc, const CargoTypesList& cargoList,
                                                            RegulationsList* regulations);
    // Fills the contraband lists (vehicle placements first, then the unloaded cargo's) and the
    // correct decision.
    static void Complete(InspectionResult& result, const NPCData& npc, const std::vector<std::string>& vehicleContrabands,
                         const std::vector<std::string>& cargoContrabands);
    // Contraband wins over document errors, which win over a regulation breach. Cargo rows never count.
    static InspectionDecision CorrectDecision(bool hasContraband, bool hadDocumentErrors, bool incompliantWithRegulation);
    // Built and decided: a record the save may hold and a resume may adopt.
    static bool IsComplete(const InspectionResult& result);

private:
    static std::shared_ptr<FieldComparison> Row(std::string fieldName, bool isCorrect);
    static void AddDocumentRows(InspectionResult& result, const NPCData& npc);
    static void AddRegulationRow(InspectionResult& result, const NPCData& npc, RegulationsList* regulations);
    static void AddCargoRows(InspectionResult& result, const NPCData& npc, const CargoTypesList& cargoList);
};
