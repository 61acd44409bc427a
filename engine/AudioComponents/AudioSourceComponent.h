#pragma once
// AudioSourceComponent: an AudioSource voice on a scene object. The voice is registered with the
// context's Mixer while the component lives and stops when the component is disabled.
#include <memory>

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Component.h"

namespace engine {

class AudioSourceComponent : public Component {
public:
    AudioSourceComponent();

    AudioSource& source() { return *voice; }
    const AudioSource& source() const { return *voice; }

    void SetClip(std::shared_ptr<const AudioClip> clip) { voice->clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& clip() const { return voice->clip; }
    void Play() { voice->Play(); }
    void Stop() { voice->Stop(); }
    bool isPlaying() const { return voice->IsPlaying(); }

    void CopySettingsFrom(const AudioSourceComponent& other);  // loop, volume, pitch, output group

protected:
    void OnDisable() override { voice->Stop(); }

private:
    std::shared_ptr<AudioSource> voice;
};

}  // namespace engine
