/*
 * Sends pointer clicks and Press through one interactable check.
 */
#include "engine/UI/Button.h"

namespace engine::UI {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace engine::UI
