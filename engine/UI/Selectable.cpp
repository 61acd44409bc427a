/*
 * Keeps an interactable switch and a pressed flag, and derives the target graphic's tint from
 * them. Changes to either call RefreshTint(), and LateUpdate() repeats it to catch outside
 * changes. The disabled tint wins over the pressed one.
 */
#include "engine/UI/Selectable.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace engine::UI {

void Selectable::SetInteractable(bool value) {
    isInteractable = value;
    // Otherwise a control switched off during a press would show as pressed when switched on
    // again.
    if (!value) pressed = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return isInteractable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(sceneObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    RefreshTint();
}

// Does not ask IsInteractable(), so the press clears even if the control was blocked meanwhile.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
    RefreshTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    pressed = false;
    RefreshTint();
}

void Selectable::LateUpdate() { RefreshTint(); }

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!IsInteractable()) g->SetStateTint(colors.disabled);
    else g->SetStateTint(pressed ? colors.pressed : colors.normal);
}

}  // namespace engine::UI
