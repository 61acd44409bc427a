/*
 * Samples one pointer per frame; while a touch exists, the mouse is ignored.
 */
#include "engine/UI/UiPointer.h"

#include "engine/Input/Input.h"

namespace engine::UI {

PointerSample UiPointer::Sample() {
    PointerSample s;
    if (Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        s.position = t.position;
        s.pressed = t.phase == TouchPhase::Began;
        s.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Held is true from the first touch frame and already false on the frame that reports the
        // release.
        s.held = !s.released;
        return s;
    }
    s.position = Input::mousePosition();
    s.pressed = Input::GetMouseButtonDown(0);
    s.released = Input::GetMouseButtonUp(0);
    s.held = Input::GetMouseButton(0);
    return s;
}

}  // namespace engine::UI
