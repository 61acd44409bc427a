/*
 * Subscribes a click sound to the TwoImageToggle beside it and keeps the subscription as a member.
 */
#include "game/Audio/TwoImageToggleSound.h"

#include "game/Audio/AudioSystem.h"
#include "engine/Scene/SceneObject.h"
#include "game/UI/Controls/TwoImageToggle.h"

namespace {

void Click(const std::shared_ptr<const SFXLibrary>& sfx) {
    if (sfx) AudioSystem::PlayClip(sfx->buttonClick);
}

}  // namespace

void TwoImageToggleSound::Awake() {
    // The handler owns a copy of the library pointer taken now, so sfx must be assigned before
    // Awake.
    if (auto* toggle = GetComponent<TwoImageToggle>()) subscription = toggle->onValueChanged.Subscribe([library = sfx](bool) { Click(library); });
}
