#pragma once
// CanvasGroup: fades and locks a whole UI subtree. Groups on the ancestors combine: alphas
// multiply, and any group that is not interactable or does not block raycasts switches that off
// for everything below it, unless a group lower down ignores its parent groups.
#include "engine/Scene/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::UI {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;           // 0..1
    bool interactable = true;     // selectables below respond to the pointer
    bool blocksRaycasts = true;   // graphics below can be hit by the pointer
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on an object and its ancestors.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
};

}  // namespace engine::UI
