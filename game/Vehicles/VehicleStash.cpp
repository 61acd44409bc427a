/*
 * Flips a stash between open and closed, firing the matching animator trigger and then one of two
 * sound variants. The state still changes when the animator or the sound library is absent.
 */
#include "game/Vehicles/VehicleStash.h"

#include "game/Audio/AudioSystem.h"
#include "engine/Scene/SceneObject.h"

void VehicleStash::Awake() { animator = GetComponent<engine::Animator>(); }

void VehicleStash::Toggle() {
    const bool wasOpen = openned;
    openned = !openned;
    if (animator) animator->SetTrigger(wasOpen ? "Close" : "Open");
    if (!sfx) return;
    const SFXLibrary& s = *sfx;
    if (wasOpen) AudioSystem::PlayClip(useSecondSFXVariant ? s.stashCloseSound2 : s.stashCloseSound);
    else AudioSystem::PlayClip(useSecondSFXVariant ? s.stashOpenSound2 : s.stashOpenSound);
}
