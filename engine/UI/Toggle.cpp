#include "engine/UI/Toggle.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/ToggleGroup.h"

namespace engine::UI {

ToggleGroup* Toggle::group() const { return toggleGroup.get(); }

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = toggleGroup.get()) old->UnregisterToggle(*this);
    toggleGroup = newGroup;
    if (!newGroup) return;
    newGroup->RegisterToggle(*this);
    // Joining a group that already has one on: this one gives way.
    if (on) {
        Toggle* active = newGroup->ActiveToggle();
        if (active && active != this) Set(false, false);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    ToggleGroup* g = toggleGroup.get();
    // Code may turn the last member of a group off; only a click is refused that (see Press).
    on = value;
    RefreshGraphic();
    if (on && g) g->NotifyToggleOn(*this);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::Press() {
    if (!IsInteractable()) return;
    ToggleGroup* g = toggleGroup.get();
    if (on && g && !g->allowSwitchOff) return;  // stays on, no event
    SetIsOn(!on);
}

void Toggle::OnPointerClick(PointerEventData&) { Press(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    RefreshGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = toggleGroup.get()) g->UnregisterToggle(*this);
}

void Toggle::RefreshGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(on);
}

}  // namespace engine::UI
