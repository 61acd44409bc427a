/*
 * Positions equal rows by index, each one row height below the last, and scales their holder by
 * its tallest row.
 */
#include "game/UI/Controls/RowStack.h"

#include <algorithm>

#include "engine/UI/RectTransform.h"

using engine::UI::RectTransform;

void RowStack::Place(engine::SceneObject& row, int index) {
    if (auto* rect = row.GetComponent<RectTransform>()) rect->anchoredPosition = {0, -rect->sizeDelta.y * static_cast<float>(index)};
}

void RowStack::Fit(engine::SceneObject& holder, int rows) {
    auto* rect = holder.GetComponent<RectTransform>();
    if (!rect) return;
    float rowHeight = 0;
    for (size_t i = 0; i < holder.childCount(); ++i)
        if (auto* row = holder.GetChild(i)->GetComponent<RectTransform>()) rowHeight = std::max(rowHeight, row->sizeDelta.y);
    const float needed = rowHeight * static_cast<float>(std::max(rows, 0));
    // Ten rows of 50 need 500, so a holder 400 high gets scale 0.8. When the rows fit, the scale
    // goes back to 1, undoing an earlier shrink.
    const float scale = needed > rect->sizeDelta.y ? rect->sizeDelta.y / needed : 1.0f;
    holder.transform().localScale = {scale, scale, 1};
}
