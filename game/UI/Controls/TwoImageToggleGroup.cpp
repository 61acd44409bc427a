/*
 * Links the toggles found at wake-up to this group, then switches the others off whenever one of
 * them reports a click.
 */
#include "game/UI/Controls/TwoImageToggleGroup.h"

#include "game/UI/Controls/TwoImageToggle.h"
#include "engine/Scene/SceneObject.h"

void TwoImageToggleGroup::Awake() {
    for (TwoImageToggle* toggle : sceneObject().GetComponentsInChildren<TwoImageToggle>(false)) {
        toggle->group = this;
        toggles.emplace_back(toggle);
    }
}

void TwoImageToggleGroup::ToggleClicked(TwoImageToggle* clicked) {
    for (auto& toggle : toggles) {
        // The clicked toggle has already set its own state and image.
        if (!toggle || toggle.get() == clicked) continue;
        toggle->isOn = false;
        toggle->UpdateImage();
    }
}
