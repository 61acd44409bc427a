/*
 * Mirrors the toggle's state onto two objects, at creation and on each change.
 */
#include "game/UI/Controls/AnotherToggle.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Toggle.h"

void AnotherToggle::Awake() {
    auto* toggle = GetComponent<engine::UI::Toggle>();
    if (!toggle) return;
    // The weak reference makes the listener do nothing once this component is gone.
    engine::Ref<AnotherToggle> self = this;
    toggle->AddListener([self](bool state) {
        if (self) self->ValueChanged(state);
    });
    ValueChanged(toggle->isOn());
}

void AnotherToggle::ValueChanged(bool state) {
    if (onObj) onObj->SetActive(state);
    if (offObj) offObj->SetActive(!state);
}
