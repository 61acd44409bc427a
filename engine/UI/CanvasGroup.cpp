/*
 * Folds the enabled groups on an object and its ancestors into one value: a product of alphas, or
 * the logical AND of a flag. The three queries share one upward walk. Nothing is cached, so each
 * call climbs the hierarchy again.
 */
#include "engine/UI/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/SceneObject.h"

namespace engine::UI {

namespace {

// Visits the enabled groups from the object upward, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        o->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (!group.enabled()) return;
            visit(group);
            // Ends the climb only after this object, so its own groups still count.
            stop = stop || group.ignoreParentGroups;
        });
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float a = 1.0f;
    // A non-finite alpha counts as 1; two groups at 0.5 give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= std::isfinite(g.alpha) ? std::clamp(g.alpha, 0.0f, 1.0f) : 1.0f; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace engine::UI
