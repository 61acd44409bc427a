/*
 * Runs music and effects for one registered service per engine context. Awake registers the
 * instance, Start applies the stored switches, builds the effect pool and picks a random first
 * track, and Update moves through the playlist. The static calls look up the instance and do
 * nothing to the sound without one, while the switch getters read the preferences directly.
 */
#include "game/Audio/AudioSystem.h"

#include "engine/Core/Context.h"
#include "engine/Core/Random.h"
#include "engine/Platform/Prefs.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

struct AudioSystemStatics {
    engine::Ref<AudioSystem> instance;
};

AudioSystemStatics& Statics() { return engine::Context::Current().Get<AudioSystemStatics>(); }

}  // namespace

AudioSystem* AudioSystem::Instance() { return Statics().instance.get(); }

void AudioSystem::ConfigureMixer(engine::AudioMixer& target) {
    // Existing groups are kept, so a mixer that already has either of them can be passed in.
    if (!target.HasGroup(MusicGroup)) target.AddGroup(MusicGroup);
    if (!target.HasGroup(SoundsGroup)) target.AddGroup(SoundsGroup);
    target.ExposeVolume(MUSIC_MIXER_GROUP, MusicGroup);
    target.ExposeVolume(SOUND_MIXER_GROUP, SoundsGroup);
}

void AudioSystem::Awake() {
    // The first instance stays registered; a later one destroys its whole scene object, not just
    // this component.
    if (Instance()) {
        engine::World::Destroy(&sceneObject());
        return;
    }
    Statics().instance = this;
}

void AudioSystem::Start() {
    SetVolume(SOUND_MIXER_GROUP, SounsdActive());
    SetVolume(MUSIC_MIXER_GROUP, MusicActive());
    BuildPool();
    musicIndex = musicClips.empty() ? 0 : engine::Random::Range(0, static_cast<int>(musicClips.size()));
}

void AudioSystem::BuildPool() {
    if (!basicSoundSource) return;
    // The template itself is slot 0, so the loop starts at 1 and adds seven children with its
    // settings, which makes eight sources.
    basicSoundSources.push_back(basicSoundSource);
    for (int i = 1; i < PoolSize; ++i) {
        auto& child = engine::SceneObject::Create(basicSoundSource->sceneObject().name() + " " + std::to_string(i),
                                                  &sceneObject());
        auto& copy = child.AddComponent<engine::AudioSourceComponent>();
        copy.CopySettingsFrom(*basicSoundSource);
        basicSoundSources.push_back(&copy);
    }
}

void AudioSystem::Update() {
    // A new track starts only once the source has stopped. Looping is switched off below because a
    // looping clip would never let the playlist advance. With three clips and a start at index 2,
    // the order is 2, 0, 1.
    if (musicClips.empty() || !musicSource || musicSource->isPlaying()) return;
    musicSource->SetClip(musicClips[static_cast<size_t>(musicIndex)]);
    musicSource->source().loop = false;
    musicSource->Play();
    musicIndex = (musicIndex + 1) % static_cast<int>(musicClips.size());
}

void AudioSystem::PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (AudioSystem* service = Instance()) service->_PlayClip(clip);
}

void AudioSystem::_PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) {
    // Before the first frame the pool does not exist yet: the effect is dropped.
    if (basicSoundSources.empty()) return;
    // The index is a public field, so it is brought into range before use: 8 becomes 0. Slots are
    // taken in turn without checking whether they are busy, so a ninth quick effect takes over the
    // first one's source. A slot whose source is gone plays nothing, but the turn still moves on.
    nextSoundIdx %= static_cast<int>(basicSoundSources.size());
    if (auto* source = basicSoundSources[static_cast<size_t>(nextSoundIdx)].get()) {
        source->SetClip(clip);
        source->Play();
    }
    nextSoundIdx = (nextSoundIdx + 1) % static_cast<int>(basicSoundSources.size());
}

engine::AudioSourceComponent* AudioSystem::PoolSource(size_t index) const {
    return index < basicSoundSources.size() ? basicSoundSources[index].get() : nullptr;
}

bool AudioSystem::SwitchStored(const char* key) { return engine::Prefs::GetInt(key, 1) == 1; }
bool AudioSystem::MusicActive() { return SwitchStored(MUSIC_VOLUME_PREFS); }
bool AudioSystem::SounsdActive() { return SwitchStored(SOUND_VOLUME_PREFS); }

void AudioSystem::StoreSwitch(const char* key, const char* mixerGroup, bool active) {
    AudioSystem* service = Instance();
    // Without a service the preference stays unchanged too, so the stored switch and the mixer do
    // not drift apart.
    if (!service) return;
    service->SetVolume(mixerGroup, active);
    engine::Prefs::SetInt(key, active ? 1 : 0);
    engine::Prefs::Save();
}

void AudioSystem::SetMusicState(bool active) { StoreSwitch(MUSIC_VOLUME_PREFS, MUSIC_MIXER_GROUP, active); }
void AudioSystem::SetSoundsState(bool active) { StoreSwitch(SOUND_VOLUME_PREFS, SOUND_MIXER_GROUP, active); }

// Here mixerGroup is the name of an exposed parameter, such as MUSIC_MIXER_GROUP, not of the group
// "Music". The preference is not touched.
void AudioSystem::SetVolume(const std::string& mixerGroup, bool active) {
    if (mixer) mixer->SetFloat(mixerGroup, active ? OnDb : OffDb);
}
