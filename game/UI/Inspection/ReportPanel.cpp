/*
 * Draws the checklist's rows with pooled row objects and slides the panel in and out. Init builds
 * the checklist from the inspection record, then gives each row its shared comparison, so a mark
 * set in a row is the one the checklist later counts. The other row methods work on the rows
 * handed out by the last Init and do nothing before it.
 */
#include "game/UI/Inspection/ReportPanel.h"

#include "game/Tutorial/TutorialButton.h"
#include "game/UI/Controls/MyLayout.h"
#include "engine/UI/RectTransform.h"

void ReportPanel::Awake() {
    fields.emplace(fieldUI);
    if (hideButton) hideButton->SetActive(false);
}

void ReportPanel::Init(const InspectionResult& inspectionResult) {
    // Init also works when Awake has not made the pool yet.
    if (!fields) fields.emplace(fieldUI);
    checklist.Init(inspectionResult);
    fields->Reset();
    for (const ReportChecklist::Row& row : checklist.Rows()) {
        if (row.section == ReportChecklist::Section::Cargo && row.index == 0 && cargoLabel) {
            cargoLabel->sceneObject().SetActive(true);
            cargoLabel->sceneObject().SetAsLastSibling();  // below the rows made so far
        }
        if (ReportPanelField* field = fields->Next(fieldsHolder.get(), true)) {
            // Reused rows keep their old place among the siblings, so each one is moved to the end
            // to follow the checklist's order.
            field->sceneObject().SetAsLastSibling();
            field->Init(row.index, row.comparison);
            // A tutorial step points at the row of a given item.
            if (auto* marker = field->GetComponentInChildren<TutorialButton>(true))
                marker->btnName = row.comparison ? row.comparison->fieldName : std::string();
        }
    }
    // Rows left from a longer earlier checklist must not stay visible: after 8 rows, a checklist
    // of 6 leaves 2 to hide.
    fields->DeactivateRest();
    if (cargoLabel && !checklist.ShowsCargoHeader()) cargoLabel->sceneObject().SetActive(false);
    // The header moved among the rows: the column has to be laid out again, not only on new children.
    if (fieldsHolder)
        if (auto* layout = fieldsHolder->GetComponent<MyLayout>()) layout->RefreshLayout();
}

void ReportPanel::FillComparisonResult(InspectionResult& inspectionResult) const {
    checklist.FillComparisonResult(inspectionResult);
}

void ReportPanel::SetCorrectResult() {
    if (!fields) return;
    for (ReportPanelField* field : *fields) field->SetCorrect();
}

int ReportPanel::GetFieldsCount() const { return fields ? fields->Count() : 0; }

// The index is the position over the whole list, not the printed number: with 5 document rows and
// the regulation, Row(6) is the first cargo row, which prints 1.
ReportPanelField* ReportPanel::Row(int index) const {
    if (!fields || index < 0 || index >= fields->Count()) return nullptr;
    return (*fields)[index];
}

// Rows don't watch their records, so call this after marks were changed through Checklist().
void ReportPanel::RefreshRows() {
    if (!fields) return;
    for (ReportPanelField* field : *fields) field->UpdateImage();
}

void ReportPanel::TogglePanel() {
    if (isShown)
        Hide();
    else
        Show();
}

void ReportPanel::Show() {
    isShown = true;
    // The shift is the panel's current width: a panel 300 wide goes to x = -300, and Hide puts it
    // back to 0.
    if (auto* rect = sceneObject().GetTransform<engine::UI::RectTransform>()) rect->anchoredPosition.x = -rect->size().x;
    if (showButton) showButton->SetActive(false);
    if (hideButton) hideButton->SetActive(true);
}

void ReportPanel::Hide() {
    isShown = false;
    if (auto* rect = sceneObject().GetTransform<engine::UI::RectTransform>()) rect->anchoredPosition.x = 0.0f;
    if (showButton) showButton->SetActive(true);
    if (hideButton) hideButton->SetActive(false);
}
