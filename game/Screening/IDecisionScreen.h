#pragma once
// IDecisionScreen: what ScreeningController needs from the screen that shows an inspection.
// The inspection screen implements it; tests record the calls.
#include <memory>

#include "game/Utility/Save/InspectionResult.h"

class IDecisionScreen {
public:
    virtual ~IDecisionScreen() = default;
    virtual void CloseChoosingPanel() = 0;  // hide the decision buttons
    virtual void DeactivateSearcher() = 0;  // the search ends with the decision
    // Open the result screen and fill it from the decided record; runs before
    // Events::OnInspectionFinished, while the inspected entry is still set.
    virtual void ShowResult(const std::shared_ptr<InspectionResult>& result) = 0;
    virtual void SetDefaultCamera() = 0;
};
