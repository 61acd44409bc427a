#pragma once
// AudioSystem: the sound service of the main scene. Music from a playlist on one source, effects
// on a pool of 8 sources used in turn, and the music and sounds switches, kept in the
// preferences (only a stored 1 is on; a missing key reads as 1) and applied to the mixer as
// 0 dB (on) or -80 dB (off).
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/AudioComponents/AudioSourceComponent.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class AudioSystem : public engine::Component {
public:
    static constexpr float DEFAULT_VOLUME = 1.0f;
    static constexpr const char* SOUND_VOLUME_PREFS = "AudioSystem.SoundVolume";
    static constexpr const char* MUSIC_VOLUME_PREFS = "AudioSystem.MusicVolume";
    static constexpr const char* SOUND_MIXER_GROUP = "SoundVolume";
    static constexpr const char* MUSIC_MIXER_GROUP = "MusicVolume";
    static constexpr int PoolSize = 8;
    static constexpr float OnDb = 0.0f;
    static constexpr float OffDb = -80.0f;

    static AudioSystem* Instance();  // null when no service is registered

    engine::AudioMixer* mixer = nullptr;                  // the mixer whose parameters the switches drive
    engine::Ref<engine::AudioSourceComponent> musicSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> musicClips;  // the playlist
    engine::Ref<engine::AudioSourceComponent> basicSoundSource;       // template of the effect pool
    int nextSoundIdx = 0;

    static void PlayClip(const std::shared_ptr<const engine::AudioClip>& clip);  // nothing without a service
    void _PlayClip(const std::shared_ptr<const engine::AudioClip>& clip);

    static void SetMusicState(bool active);   // mixer, preference and an immediate save
    static void SetSoundsState(bool active);
    static bool MusicActive();
    static bool SounsdActive();
    void SetVolume(const std::string& mixerGroup, bool active);

    // The mixer groups and exposed parameters the service expects: "Music" and "Sounds".
    static void ConfigureMixer(engine::AudioMixer& mixer);
    static constexpr const char* MusicGroup = "Music";
    static constexpr const char* SoundsGroup = "Sounds";

    size_t PoolCount() const { return basicSoundSources.size(); }
    engine::AudioSourceComponent* PoolSource(size_t index) const;
    int MusicIndex() const { return musicIndex; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static bool SwitchStored(const char* key);
    static void StoreSwitch(const char* key, const char* mixerGroup, bool active);
    void BuildPool();

    std::vector<engine::Ref<engine::AudioSourceComponent>> basicSoundSources;
    int musicIndex = 0;
};
