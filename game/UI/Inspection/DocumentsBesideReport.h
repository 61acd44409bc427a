#pragma once
// DocumentsBesideReport: keeps the passport, the stack of the other documents and the date in the
// part of the documents tab the report panel leaves free, so every value a row of the report is
// about stays in sight while the player marks it. With the report hidden they are centred on the
// whole tab.
#include "game/UI/Inspection/ReportPanel.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/RectTransform.h"

class DocumentsBesideReport : public engine::Component {
public:
    engine::Ref<engine::UI::RectTransform> area;            // the documents tab
    engine::Ref<engine::UI::RectTransform> passportHolder;  // pivot on its left edge
    engine::Ref<engine::UI::RectTransform> docsHolder;      // pivot on its left edge
    engine::Ref<engine::UI::RectTransform> date;            // centred over the documents
    engine::Ref<ReportPanel> report;
    float sheetWidth = 0;    // one document
    float stackSpread = 0;   // how far the last stacked document sits right of the first
    float gap = 16;          // between the passport and the stack, and before the report
    float margin = 16;       // from the tab's edges

    // The documents' left edge and width in the tab's units, for the report's current state.
    float Left() const;
    float Width() const { return 2 * sheetWidth + gap + stackSpread; }

protected:
    void LateUpdate() override;
};
