// The sound service: switches in the preferences and the mixer, the effect pool, the playlist.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/Audio/AudioSystem.h"
#include "engine/Audio/Mixer.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Random.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Prefs.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

// Each call makes a new clip object, and the tests compare shared pointers, so two clips with the
// same name still count as different.
std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, 1, 8000, std::vector<float>(800, 0.1f));
}

class AudioSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the test's name, so tests running side by side keep their
        // preferences apart. It is removed before it is created, because a run that was aborted
        // may have left stored switches behind.
        folder = std::filesystem::temp_directory_path() /
                 ("audio-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        // Done here and not left to the service, because the test without a service still expects
        // to read 0 dB from the music parameter.
        AudioSystem::ConfigureMixer(engine::Mixer::Current().Groups());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Wires a service by hand. The fields are set after AddComponent but before the first Frame(),
    // which runs Start and builds the effect pool from basicSoundSource. A test that needs the
    // pool or the playlist must therefore call Frame() first. The output group is set on the basic
    // source because the pool's other sources are expected to end up in the same group.
    AudioSystem& MakeService(std::vector<std::shared_ptr<const engine::AudioClip>> music = {}) {
        auto& root = engine::SceneObject::Create("AudioSystem");
        auto& musicObject = engine::SceneObject::Create("Music", &root);
        auto& sfxObject = engine::SceneObject::Create("Sfx", &root);
        auto& service = root.AddComponent<AudioSystem>();
        service.mixer = &engine::Mixer::Current().Groups();
        service.musicSource = &musicObject.AddComponent<engine::AudioSourceComponent>();
        service.basicSoundSource = &sfxObject.AddComponent<engine::AudioSourceComponent>();
        service.basicSoundSource->source().outputGroup = AudioSystem::SoundsGroup;
        service.musicClips = std::move(music);
        return service;
    }
    float Db(const char* parameter) {
        // 123 is neither the on value 0 nor the off value -80, so a parameter that GetFloat does
        // not find fails the comparison instead of passing by chance.
        float db = 123;
        engine::Mixer::Current().Groups().GetFloat(parameter, db);
        return db;
    }
    void Frame() { engine::Frame::Run(backend); }

    std::filesystem::path folder;
    engine::HeadlessBackend backend;
};

TEST_F(AudioSystemTest, FreshInstallPlaysMusicAndSounds) {
    // The group starts muted, so a reading of 0 afterwards proves that the service wrote the level
    // when it started.
    engine::Mixer::Current().Groups().SetFloat(AudioSystem::MUSIC_MIXER_GROUP, -80);
    MakeService();
    Frame();
    EXPECT_TRUE(AudioSystem::MusicActive());
    EXPECT_TRUE(AudioSystem::SounsdActive());
    EXPECT_EQ(Db(AudioSystem::MUSIC_MIXER_GROUP), 0);
    EXPECT_EQ(Db(AudioSystem::SOUND_MIXER_GROUP), 0);
}

TEST_F(AudioSystemTest, OnlyAStoredOneIsOn) {
    // 2 is stored and not zero, yet it counts as off: the switch tests for exactly 1. The mixer
    // has to agree, with -80 for music and 0 for sounds.
    engine::Prefs::SetInt(AudioSystem::MUSIC_VOLUME_PREFS, 2);
    engine::Prefs::SetInt(AudioSystem::SOUND_VOLUME_PREFS, 1);
    EXPECT_FALSE(AudioSystem::MusicActive());
    EXPECT_TRUE(AudioSystem::SounsdActive());
    MakeService();
    Frame();
    EXPECT_EQ(Db(AudioSystem::MUSIC_MIXER_GROUP), -80);
    EXPECT_EQ(Db(AudioSystem::SOUND_MIXER_GROUP), 0);
}

TEST_F(AudioSystemTest, TurningMusicOffMutesAtOnceAndIsSavedForTheNextStart) {
    MakeService();
    Frame();
    // No frame runs between this call and the reading, so the mute has to happen inside
    // SetMusicState.
    AudioSystem::SetMusicState(false);
    EXPECT_EQ(Db(AudioSystem::MUSIC_MIXER_GROUP), -80);
    engine::Prefs::Reload();  // what the next start reads from the file
    // The fallback of 1 differs from the expected 0, so a key that was never saved fails here. The
    // fallback of 7 below does the same for the sounds switch, which must end as a stored 1 and
    // not as a missing key.
    EXPECT_EQ(engine::Prefs::GetInt(AudioSystem::MUSIC_VOLUME_PREFS, 1), 0);
    AudioSystem::SetSoundsState(false);
    AudioSystem::SetSoundsState(true);
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetInt(AudioSystem::SOUND_VOLUME_PREFS, 7), 1);
}

TEST_F(AudioSystemTest, WithoutAServiceNothingChangesNotEvenThePreference) {
    AudioSystem::SetMusicState(false);
    AudioSystem::SetSoundsState(false);
    AudioSystem::PlayClip(Clip("x"));
    EXPECT_FALSE(engine::Prefs::HasKey(AudioSystem::MUSIC_VOLUME_PREFS));
    EXPECT_FALSE(engine::Prefs::HasKey(AudioSystem::SOUND_VOLUME_PREFS));
    EXPECT_EQ(Db(AudioSystem::MUSIC_MIXER_GROUP), 0);
}

TEST_F(AudioSystemTest, AnEffectBeforeThePoolExistsIsDropped) {
    auto& service = MakeService();
    AudioSystem::PlayClip(Clip("early"));  // Start has not run: no pool yet
    EXPECT_EQ(service.PoolCount(), 0u);
    // The dropped effect does not use up a turn: the first effect played after Start still gets
    // source 0.
    EXPECT_EQ(service.nextSoundIdx, 0);
    EXPECT_FALSE(service.basicSoundSource->isPlaying());
}

TEST_F(AudioSystemTest, NinthEffectReusesTheFirstSource) {
    auto& service = MakeService();
    Frame();
    ASSERT_EQ(service.PoolCount(), 8u);
    EXPECT_EQ(service.PoolSource(0), service.basicSoundSource.get());
    EXPECT_EQ(service.PoolSource(7)->source().outputGroup, AudioSystem::SoundsGroup);
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    // Nine clips go round eight sources: e0 to e7 take sources 0 to 7, then e8 wraps to source 0
    // and replaces e0. The next index is then 1, and source 1 still holds e1.
    for (int i = 0; i < 9; ++i) {
        clips.push_back(Clip(("e" + std::to_string(i)).c_str()));
        AudioSystem::PlayClip(clips.back());
    }
    EXPECT_EQ(service.PoolSource(0)->clip(), clips[8]);
    EXPECT_EQ(service.PoolSource(1)->clip(), clips[1]);
    EXPECT_TRUE(service.PoolSource(7)->isPlaying());
    EXPECT_EQ(service.nextSoundIdx, 1);
}

TEST_F(AudioSystemTest, PlaylistPlaysInOrderFromARandomStart) {
    // The scripted number 2 picks the last of the three clips as the start, so the order is c,
    // then back to index 0 for a, then b, then c again.
    engine::Random::UseScripted().Ints({2});
    auto a = Clip("a"), b = Clip("b"), c = Clip("c");
    auto& service = MakeService({a, b, c});
    std::vector<std::shared_ptr<const engine::AudioClip>> played;
    for (int i = 0; i < 4; ++i) {
        Frame();
        played.push_back(service.musicSource->clip());
        // A looping source would not stop by itself, and the playlist moves on when it finds the
        // source stopped.
        EXPECT_FALSE(service.musicSource->source().loop);
        service.musicSource->Stop();  // the clip ended
    }
    EXPECT_EQ(played, (std::vector<std::shared_ptr<const engine::AudioClip>>{c, a, b, c}));
}

TEST_F(AudioSystemTest, EmptyPlaylistIsSilence) {
    auto& service = MakeService();
    Frame();
    // The first frame covers the start and the second an ordinary update. With no clips, neither
    // may start the source or move the index off 0.
    Frame();
    EXPECT_FALSE(service.musicSource->isPlaying());
    EXPECT_EQ(service.MusicIndex(), 0);
}

TEST_F(AudioSystemTest, ASecondServiceRemovesItself) {
    auto& first = MakeService();
    auto& second = engine::SceneObject::Create("Second");
    second.AddComponent<AudioSystem>();
    // The removal shows after a frame. The whole object goes, not just the extra component, and
    // Instance() still points to the service that was there first.
    Frame();
    EXPECT_EQ(AudioSystem::Instance(), &first);
    EXPECT_EQ(engine::World::FindObject("Second"), nullptr);
}

}  // namespace
