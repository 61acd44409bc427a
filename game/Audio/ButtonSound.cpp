/*
 * Plays the click effect whenever the button on the same object is pressed.
 */
#include "game/Audio/ButtonSound.h"

#include "game/Audio/AudioSystem.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"

namespace {

void Click(const std::shared_ptr<const SFXLibrary>& sfx) {
    if (sfx) AudioSystem::PlayClip(sfx->buttonClick);
}

}  // namespace

void ButtonSound::Awake() {
    // The listener holds its own copy of the library pointer, so sfx must be set before Awake.
    if (auto* button = GetComponent<engine::UI::Button>()) button->AddListener([library = sfx] { Click(library); });
}
