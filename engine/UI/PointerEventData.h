#pragma once
// PointerEventData: what a UI pointer event handler is told. Positions are UI screen space:
// pixels from the bottom-left corner, y up.
#include <glm/vec2.hpp>

#include "engine/Scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace engine::UI {

struct PointerEventData {
    glm::vec2 position{0.0f};       // this frame
    glm::vec2 delta{0.0f};          // since the previous frame
    glm::vec2 pressPosition{0.0f};  // where the press began
    Ref<SceneObject> pointerEnter;  // topmost raycast target under the pointer now
    Ref<SceneObject> pointerPress;  // the object that took the press (gets the pointer up)
    Ref<SceneObject> pointerDrag;   // the object that takes drag events
    bool eligibleForClick = false;
    bool dragging = false;
};

}  // namespace engine::UI
