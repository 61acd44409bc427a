/*
 * Walks the children in order and gives a running index only to active ones with a rect, so hidden
 * slots leave no gap.
 */
#include "game/UI/Warehouse/SlotGrid.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"

void SlotGrid::RefreshLayout() {
    // At least one column, or the division below would be by zero.
    const int perRow = std::max(1, columns);
    int index = 0;
    for (size_t i = 0; i < sceneObject().childCount(); ++i) {
        engine::SceneObject* child = sceneObject().GetChild(i);
        if (!child->activeSelf()) continue;
        auto* rect = child->GetTransform<engine::UI::RectTransform>();
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
        rect->pivot = {0.5f, 0.5f};
        // With 4 columns and cells of 100, index 5 is column 1, row 1, centred at (150, -150).
        const int column = index % perRow, row = index / perRow;
        rect->anchoredPosition = {(static_cast<float>(column) + 0.5f) * cell.x, -(static_cast<float>(row) + 0.5f) * cell.y};
        ++index;
    }
}
