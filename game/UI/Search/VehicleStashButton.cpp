/*
 * Forwards clicks on the object's button to the stash's Toggle; without a button or a stash
 * nothing happens.
 */
#include "game/UI/Search/VehicleStashButton.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"

void VehicleStashButton::Awake() {
    if (auto* button = GetComponent<engine::UI::Button>()) buttonClick = button->onClick.Subscribe([this] { Clicked(); });
}

void VehicleStashButton::Clicked() {
    if (stash) stash->Toggle();
}
