#pragma once
// InspectionResult: the running inspection and its result, shared by the save, the inspection
// screen, the searcher and the checklist rows.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/Documents/DocumentField.h"
#include "game/GameState/InspectionReward.h"
#include "game/Utility/Save/FieldComparison.h"
#include "game/Utility/Save/InspectionDecision.h"
#include "engine/Json/Json.h"

class InspectionResult {
public:
    bool isInit = false;
    // Both decisions start as None and so compare equal before anything is decided; test for None
    // before comparing them.
    InspectionDecision playerDecision = InspectionDecision::None;
    InspectionDecision correctDecision = InspectionDecision::None;
    std::vector<DocumentField> documentFields;
    std::vector<std::shared_ptr<FieldComparison>> documentComparison;
    std::shared_ptr<FieldComparison> regulationComparison;  // null when the regulation was not checked
    std::vector<std::shared_ptr<FieldComparison>> cargoComparison;
    int correctDocumentChecks = 0;
    int wrongDocumentChecks = 0;
    std::vector<std::string> allContraband;
    std::vector<std::string> foundContraband;
    bool isSmuggler = false;
    bool hasContraband = false;
    bool hadDocumentErrors = false;
    bool incompliantWithRegulation = false;
    InspectionReward rewardData;
    int rewardPerCheck = 0;
    int moneyReward = 0;
    int expReward = 0;

    template <class V>
    void Visit(V& v) {
        v("isInit", isInit);
        v("playerDecision", playerDecision);
        v("correctDecision", correctDecision);
        v("documentFields", documentFields);
        v("documentComparison", documentComparison);
        v("regulationComparison", regulationComparison);
        v("cargoComparison", cargoComparison);
        v("correctDocumentChecks", correctDocumentChecks);
        v("wrongDocumentChecks", wrongDocumentChecks);
        v("allContraband", allContraband);
        v("foundContraband", foundContraband);
        v("isSmuggler", isSmuggler);
        v("hasContraband", hasContraband);
        v("hadDocumentErrors", hadDocumentErrors);
        v("incompliantWithRegulation", incompliantWithRegulation);
        v("rewardData", rewardData);
        v("rewardPerCheck", rewardPerCheck);
        v("moneyReward", moneyReward);
        v("expReward", expReward);
        // An absent regulation row is written as a fresh row; every real row has a label.
        if constexpr (engine::JsonReading<V>)
            if (regulationComparison && regulationComparison->fieldName.empty()) regulationComparison.reset();
    }
};
