#include "game/UI/Inspection/DocumentsBesideReport.h"

#include <algorithm>

float DocumentsBesideReport::Left() const {
    if (!area) return margin;
    float free = area->size().x;
    if (report && report->IsShown())
        if (auto* panel = report->sceneObject().GetTransform<engine::UI::RectTransform>())
            free -= panel->size().x + gap;
    return std::max(margin, (free - Width()) * 0.5f);
}

void DocumentsBesideReport::LateUpdate() {
    if (!area) return;
    const float left = Left();
    const float middle = area->size().x * 0.5f;
    if (passportHolder) passportHolder->anchoredPosition.x = left - middle;
    if (docsHolder) docsHolder->anchoredPosition.x = left + sheetWidth + gap - middle;
    if (date) date->anchoredPosition.x = left + Width() * 0.5f - middle;
}
