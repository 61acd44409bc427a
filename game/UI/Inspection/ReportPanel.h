#pragma once
// ReportPanel: the checklist of the inspection screen, one row per item to verify: the document
// fields (numbered 1..n), the regulation (n+1) and, below their own header, the cargo lines
// (1..m again). The numbering and mark rules are ReportChecklist's; this draws them.
#include <optional>

#include "game/Screening/ReportChecklist.h"
#include "game/UI/Inspection/ReportPanelField.h"
#include "game/Utility/PrefabsPool.h"
#include "game/Utility/Save/InspectionResult.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Text.h"

class ReportPanel : public engine::Component {
public:
    engine::Template fieldUI;  // the row template
    engine::Ref<engine::SceneObject> fieldsHolder;
    engine::Ref<engine::SceneObject> showButton;
    engine::Ref<engine::SceneObject> hideButton;
    engine::Ref<engine::UI::Text> cargoLabel;  // header above the cargo rows

    void Init(const InspectionResult& inspectionResult);          // builds the rows
    void FillComparisonResult(InspectionResult& inspectionResult) const;  // counts the marks
    void SetCorrectResult();                                      // every mark becomes the truth
    int GetFieldsCount() const;

    void TogglePanel();
    void Show();  // slides in: anchored x = - its own width
    void Hide();  // back to the edge
    bool IsShown() const { return isShown; }

    ReportPanelField* Row(int index) const;  // a handed-out row; null outside
    ReportChecklist& Checklist() { return checklist; }  // the rows' rules, for the auto-check
    void RefreshRows();  // every row shows its record's mark

protected:
    void Awake() override;

private:
    std::optional<PrefabsPool<ReportPanelField>> fields;
    ReportChecklist checklist;
    bool isShown = false;
};
