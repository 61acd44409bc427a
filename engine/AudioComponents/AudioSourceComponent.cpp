/*
 * Has the current mixer make the component's voice at construction, and copies playback settings
 * between voices, leaving the clip and the play position alone.
 */
#include "engine/AudioComponents/AudioSourceComponent.h"

#include "engine/Audio/Mixer.h"

namespace engine {

AudioSourceComponent::AudioSourceComponent() : voice(Mixer::Current().CreateSource()) {}

void AudioSourceComponent::CopySettingsFrom(const AudioSourceComponent& other) {
    voice->loop = other.voice->loop;
    voice->volume = other.voice->volume;
    voice->pitch = other.voice->pitch;
    voice->outputGroup = other.voice->outputGroup;
}

}  // namespace engine
