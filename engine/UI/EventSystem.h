#pragma once
// EventSystem: routes the pointer to the UI. One per scene.
//
// On each frame with a pointer event (a press, or while held) it hit-tests the pointer against
// every raycast target of the root canvases and sends pointer down to the topmost one (higher sortingOrder first, then later in hierarchy
// order, i.e. drawn later). Pointer up goes to the object that took the press; a click only when
// the release is over that same object. A drag begins once the pointer moved dragThreshold
// pixels from the press and then goes to the drag target until the release.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Scene/Component.h"
#include "engine/UI/PointerEventData.h"

namespace engine::UI {

class Graphic;

struct UiRaycastHit {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    int sortingOrder = 0;
};

// One frame of the pointer in UI screen space (pixels from the bottom-left, y up).
struct PointerSample {
    glm::vec2 position{0.0f};
    bool pressed = false;   // went down this frame
    bool held = false;      // is down now
    bool released = false;  // went up this frame
};

class EventSystem : public Component {
public:
    float dragThreshold = 10.0f;  // pixels

    static EventSystem* current();  // the scene's event system; null when none
    // True when the engine's pointer is over a raycast target (false without an event system).
    static bool IsPointerOverUI();

    std::vector<UiRaycastHit> RaycastAll(glm::vec2 screenPoint) const;  // topmost first
    void Process(const PointerSample& pointer);  // one frame; Update feeds it the engine pointer
    const PointerEventData& pointerData() const { return data; }

    int ExecutionOrder() const override { return -500; }  // clicks land before the game's Update

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release();
    SceneObject* TopmostAt(glm::vec2 position) const;

    PointerEventData data;
    bool pointerDown = false;
};

}  // namespace engine::UI
