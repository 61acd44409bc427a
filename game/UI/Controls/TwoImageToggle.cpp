/*
 * Turns a pointer release into a state change, a sprite swap and an event; a grouped toggle that
 * is already on ignores the release.
 */
#include "game/UI/Controls/TwoImageToggle.h"

#include "game/UI/Controls/TwoImageToggleGroup.h"

void TwoImageToggle::OnPointerDown(engine::UI::PointerEventData&) {}

void TwoImageToggle::OnPointerUp(engine::UI::PointerEventData&) { Release(); }

void TwoImageToggle::Release() {
    if (!interactable) return;
    if (group) {
        if (isOn) return;
        isOn = true;
    } else {
        isOn = !isOn;
    }
    UpdateImage();
    // The group runs before the event, so listeners already find the other members off.
    if (group) group->ToggleClicked(this);
    onValueChanged.Raise(isOn);
}

void TwoImageToggle::UpdateImage() {
    if (image) image->sprite = isOn ? onSprite : offSprite;
}

void TwoImageToggle::SetState(bool on) {
    isOn = on;
    UpdateImage();
}
