/*
 * Bridges the scene and PlanLayout: RefreshLayout measures the active children, hands their sizes
 * and the component's settings to the planner, then writes the planned rect size and positions
 * back. With autoRefresh on, Update repeats this once the child count differs from the stored one.
 */
#include "game/UI/Controls/MyLayout.h"

#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"

using engine::UI::RectAxis;
using engine::UI::RectTransform;

LayoutSettings MyLayout::Settings() const {
    LayoutSettings s;
    s.direction = layoutDirection;
    s.horizontal = horizontalAligment;
    s.vertical = verticalAligment;
    s.centerOffset = centerOffset;
    s.spacing = spacing;
    s.paddingLeft = paddingLeft;
    s.paddingRight = paddingRight;
    s.paddingTop = paddingTop;
    s.paddingBottom = paddingBottom;
    s.verticalResize = verticalResize;
    s.horizontalResize = horizontalResize;
    return s;
}

// Only records the starting count, so children present at wake-up are not laid out until the count
// changes or RefreshLayout is called.
void MyLayout::Awake() { childCount = sceneObject().childCount(); }

// The count includes inactive children, so switching a child on or off does not start a layout by
// itself.
void MyLayout::Update() {
    if (!autoRefresh || sceneObject().childCount() == childCount) return;
    RefreshLayout();
    childCount = sceneObject().childCount();
}

void MyLayout::RefreshLayout() {
    auto* self = sceneObject().GetTransform<RectTransform>();
    if (!self) {
        engine::Log::Error("MyLayout on " + name() + " needs a UI rect");
        return;
    }
    std::vector<RectTransform*> children;
    std::vector<LayoutSize> sizes;
    for (size_t i = 0; i < sceneObject().childCount(); ++i) {
        engine::SceneObject* child = sceneObject().GetChild(i);
        if (!child->activeSelf()) continue;
        auto* rect = child->GetTransform<RectTransform>();
        if (!rect) {
            engine::Log::Error("MyLayout on " + name() + ": child " + child->name() + " is not a UI rect");
            continue;
        }
        // Both lists grow together, so plan.positions[i] belongs to children[i] even when some
        // children were skipped.
        children.push_back(rect);
        sizes.push_back({rect->size().x, rect->size().y});
    }
    glm::vec2 size = self->size();
    LayoutResult plan = PlanLayout(Settings(), {size.x, size.y}, sizes);
    if (plan.rectSize.width != size.x) self->SetSizeWithCurrentAnchors(RectAxis::Horizontal, plan.rectSize.width);
    if (plan.rectSize.height != size.y) self->SetSizeWithCurrentAnchors(RectAxis::Vertical, plan.rectSize.height);
    for (size_t i = 0; i < children.size(); ++i) {
        // The plan measures from the rect's bottom-left corner, so both anchors must sit there for
        // the positions to hold.
        children[i]->anchorMin = {0, 0};
        children[i]->anchorMax = {0, 0};
        children[i]->anchoredPosition = {plan.positions[i].x, plan.positions[i].y};
    }
}
