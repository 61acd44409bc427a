/*
 * Hooks a click sound onto the Toggle found beside the component when it awakes; without a Toggle
 * it does nothing.
 */
#include "game/Audio/ToggleSound.h"

#include "game/Audio/AudioSystem.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Toggle.h"

namespace {

void Click(const std::shared_ptr<const SFXLibrary>& sfx) {
    if (sfx) AudioSystem::PlayClip(sfx->buttonClick);
}

}  // namespace

void ToggleSound::Awake() {
    // The library pointer is copied here, so sfx has to be set before Awake; a later change is not
    // heard.
    if (auto* toggle = GetComponent<engine::UI::Toggle>()) toggle->AddListener([library = sfx](bool) { Click(library); });
}
