/*
 * Checks the audio path from a clip's samples to the output buffer, along with the group volumes
 * that scale it and the recipes that synthesise clips. Tests that mix or advance build a flat clip
 * with Constant, give it to a source from a Mixer, call Play, and then read the samples or the
 * source's time. Because the clips are flat, an expected sample is just clip value times source
 * volume times group gain, summed over the sources. Output is interleaved stereo, so a buffer
 * holds two floats per frame.
 */
#include <gtest/gtest.h>

#include "engine/Audio/ClipRecipe.h"
#include "engine/Audio/Mixer.h"
#include "engine/Core/Context.h"
#include "engine/Json/Json.h"

namespace engine {
namespace {

// Makes a mono clip whose frames all hold the same value, so neither the read position nor
// resampling can change the expected sample.
std::shared_ptr<AudioClip> Constant(float value, size_t frames, int rate = 48000) {
    return std::make_shared<AudioClip>("constant", 1, rate, std::vector<float>(frames, value));
}

TEST(AudioMixer, DecibelsToGain) {
    struct Case {
        float db, linear;
    };
    // The gain is 10^(db/20): -20 dB gives 10^-1 = 0.1 and 6.0206 dB gives 2. At -80 dB the
    // formula would give 0.0001, which this tolerance hardly tells from 0; the exact zero is
    // checked through GroupGain in the next test.
    const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0}, {-200, 0}, {6.0206f, 2}};
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, 1e-4f) << c.db;
    // Zero gain has no finite decibel value, so the floor of -80 stands for it.
    EXPECT_EQ(AudioMixer::LinearToDb(0.0f), -80.0f);
    EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);
}

TEST(AudioMixer, ExposedParametersDriveGroupsAndTheirChildren) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.AddGroup("Music"));
    ASSERT_TRUE(mixer.AddGroup("SFX"));
    // A second group of the same name and a group under an unknown parent are both refused with
    // false.
    EXPECT_FALSE(mixer.AddGroup("Music"));
    EXPECT_FALSE(mixer.AddGroup("Voice", "Nowhere"));
    ASSERT_TRUE(mixer.ExposeVolume("MusicVolume", "Music"));
    // Master was never added here: a new mixer already has it as the root.
    ASSERT_TRUE(mixer.ExposeVolume("MasterVolume", "Master"));

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    float db = 1;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -80.0f);
    // Compared exactly, since the floor must mean silence and not a gain of 0.0001.
    EXPECT_EQ(mixer.GroupGain("Music"), 0.0f);
    EXPECT_EQ(mixer.GroupGain("SFX"), 1.0f);

    mixer.SetFloat("MusicVolume", 0.0f);
    // Gains multiply down the tree: Music at 0 dB is 1, times Master's 0.5, gives 0.5.
    mixer.SetFloat("MasterVolume", -6.0206f);
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.5f, 1e-4f);
    EXPECT_NEAR(mixer.GroupGain("Unknown"), 0.5f, 1e-4f);  // unknown groups play through Master

    EXPECT_FALSE(mixer.SetFloat("SoundVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("SoundVolume", db));
    // NaN is refused, while a finite value below the floor is accepted and stored as -80, which is
    // what GetFloat then returns.
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
    mixer.SetFloat("MusicVolume", -500.0f);
    mixer.GetFloat("MusicVolume", db);
    EXPECT_EQ(db, -80.0f);
}

TEST(Mixer, SumsTwoSourcesWithVolumeAndGroup) {
    Mixer mixer(48000);
    mixer.Groups().AddGroup("SFX");
    mixer.Groups().ExposeVolume("SoundVolume", "SFX");
    auto a = mixer.CreateSource();
    a->clip = Constant(0.25f, 100);
    a->volume = 0.5f;
    auto b = mixer.CreateSource();
    b->clip = Constant(0.5f, 100);
    b->outputGroup = "SFX";
    a->Play();
    b->Play();

    // Twenty floats are ten stereo frames, so the two mixes end at frame 20 of the 100-frame clips
    // and both sources still play.
    std::vector<float> out(20);
    mixer.Mix(out);
    // Source a gives 0.25 * 0.5 = 0.125 at full group gain, and b gives 0.5 at its default volume.
    for (float s : out) EXPECT_NEAR(s, 0.125f + 0.5f, 1e-6f);

    mixer.Groups().SetFloat("SoundVolume", -80.0f);
    mixer.Mix(out);
    for (float s : out) EXPECT_NEAR(s, 0.125f, 1e-6f);
    EXPECT_NEAR(b->time, 20.0 / 48000.0, 1e-9);  // a muted group keeps time running
}

TEST(Mixer, ClipsEndUnlessTheyLoop) {
    Mixer mixer(48000);
    auto once = mixer.CreateSource();
    once->clip = Constant(1.0f, 10);
    auto looped = mixer.CreateSource();
    looped->clip = Constant(1.0f, 10);
    looped->loop = true;
    once->Play();
    looped->Play();

    // 25 frames outlast the 10-frame clips, so one buffer shows both the end of the one-shot and
    // two wraps of the loop.
    std::vector<float> out(2 * 25);
    mixer.Mix(out);
    EXPECT_FALSE(once->IsPlaying());
    // A source that reaches its end goes back to time 0, so the next Play starts from the
    // beginning.
    EXPECT_EQ(once->time, 0.0);
    EXPECT_TRUE(looped->IsPlaying());
    // 25 frames through a 10-frame loop leave 25 - 2 * 10 = 5.
    EXPECT_NEAR(looped->time * 48000, 5.0, 1e-6);
    EXPECT_NEAR(out[2 * 5], 1.0f, 1e-6f);   // frame 5: both
    EXPECT_NEAR(out[2 * 15], 1.0f, 1e-6f);  // frame 15: the loop only
    EXPECT_NEAR(out[2 * 9], 1.0f, 1e-6f);   // clamped sum of both
}

TEST(Mixer, AdvancesSilentlyAndForgetsFreedSources) {
    Mixer mixer(48000);
    auto source = mixer.CreateSource();
    source->clip = Constant(1.0f, 48000);  // one second
    source->Play();
    // Advance moves the sources on without an output buffer and must apply the same end, loop and
    // pitch rules as Mix.
    mixer.Advance(0.5);
    EXPECT_NEAR(source->time, 0.5, 1e-6);
    // 0.5 + 0.6 = 1.1 s passes the end of the one-second clip.
    mixer.Advance(0.6);
    EXPECT_FALSE(source->IsPlaying());

    source->pitch = 2.0f;
    source->loop = true;
    source->Play();
    // At pitch 2, 0.75 s covers 1.5 s of the clip; starting from 0 and wrapping once, that leaves
    // 0.5.
    mixer.Advance(0.75);
    EXPECT_NEAR(source->time, 0.5, 1e-6);

    EXPECT_EQ(mixer.SourceCount(), 1u);
    // The mixer does not keep a source alive: once the caller lets go of it, it no longer counts.
    source.reset();
    EXPECT_EQ(mixer.SourceCount(), 0u);
}

TEST(Mixer, ResamplesClipsOfAnotherRate) {
    Mixer mixer(48000);
    auto source = mixer.CreateSource();
    // 24000 frames at 24000 Hz last one second, so the clip has half the mixer's rate.
    source->clip = Constant(0.5f, 24000, 24000);
    source->Play();
    std::vector<float> out(2 * 480);
    mixer.Mix(out);
    // 480 output frames at 48000 Hz are 0.01 s. Time is kept in seconds, so the clip's own rate
    // must not change it.
    EXPECT_NEAR(source->time, 0.01, 1e-9);
    EXPECT_NEAR(out[100], 0.5f, 1e-6f);
}

TEST(Mixer, EachEngineContextHasItsOwn) {
    Mixer& outer = Mixer::Current();
    outer.CreateSource();
    {
        // A new Context becomes current for its scope and brings its own mixer; when it ends, the
        // outer one is current again, at the same address.
        Context inner;
        EXPECT_NE(&Mixer::Current(), &outer);
    }
    EXPECT_EQ(&Mixer::Current(), &outer);
}

TEST(ClipRecipe, SynthesisIsDeterministicAndReadsFromJson) {
    ClipRecipe recipe;
    ASSERT_TRUE(Deserialize(R"({"name": "hit", "duration": 0.1, "sampleRate": 8000, "layers": [
        {"wave": "noise", "volume": 0.5, "seed": 7},
        {"wave": "square", "frequency": 800, "frequencyEnd": 200, "attack": 0.01, "release": 0.02}]})",
                            recipe));
    auto a = Synthesize(recipe);
    auto b = Synthesize(recipe);
    EXPECT_EQ(a->Name(), "hit");
    EXPECT_EQ(a->Frequency(), 8000);
    // 0.1 s at 8000 Hz are 800 frames.
    EXPECT_EQ(a->Frames(), 800u);
    // The noise depends on the layer's seed alone, so two runs match sample for sample.
    EXPECT_EQ(a->Samples(), b->Samples());
    float peak = 0;
    for (float s : a->Samples()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_EQ(a->Samples().front(), 0.0f);  // the attack starts from silence

    recipe.layers[0].seed = 8;
    EXPECT_NE(Synthesize(recipe)->Samples(), a->Samples());
}

TEST(ClipRecipe, NotesPlayAtTheirTimesAndBadValuesAreClamped) {
    ClipRecipe recipe;
    recipe.duration = 1.0f;
    recipe.sampleRate = 8000;
    ClipLayer layer;
    layer.wave = "triangle";
    // The note starts at 0.5 s, frame 4000 at 8000 Hz, and its 0.25 s end at frame 6000, which
    // gives the silent and the loud range below.
    layer.notes = {{0.5f, 0.25f, 440.0f, 1.0f}};
    recipe.layers.push_back(layer);
    auto clip = Synthesize(recipe);
    const auto& s = clip->Samples();
    for (size_t i = 0; i < 4000; ++i) ASSERT_EQ(s[i], 0.0f) << i;
    float loud = 0;
    for (size_t i = 4000; i < 6000; ++i) loud = std::max(loud, std::abs(s[i]));
    EXPECT_GT(loud, 0.5f);

    // Each value is out of range: the duration comes down to MaxDuration, the rate goes up to
    // 8000, and the unknown wave name still yields a clip.
    recipe.duration = 1e9f;
    recipe.sampleRate = 1;
    recipe.layers[0].wave = "kazoo";
    auto clamped = Synthesize(recipe);
    EXPECT_EQ(clamped->Frequency(), 8000);
    EXPECT_EQ(clamped->Frames(), static_cast<size_t>(ClipRecipe::MaxDuration * 8000));
}

// A clip made on first use knows its length at once, renders once, and always holds exactly its
// frames, whatever the maker returned, so a mix never reads past its samples.
TEST(AudioClip, MadeOnFirstUseRendersOnceToItsLength) {
    struct Case {
        size_t made;
        float last;
    };
    // The maker returns exactly the 100 declared frames, too few or too many. Thirty are filled up
    // with silence, so the last frame reads 0; five hundred are cut to 100.
    for (Case c : {Case{100, 0.5f}, Case{30, 0.0f}, Case{500, 0.5f}}) {
        int calls = 0;
        AudioClip clip("lazy", 1, 8000, 100, [&] {
            ++calls;
            return std::vector<float>(c.made, 0.5f);
        });
        EXPECT_EQ(clip.Frames(), 100u);
        EXPECT_FLOAT_EQ(clip.Length(), 100.0f / 8000.0f);
        // The frame count and length come from the constructor's arguments, so asking for them
        // must not run the maker.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(clip.Sample(99, 0), c.last) << c.made;
        EXPECT_EQ(clip.Samples().size(), 100u);
        // Frame 100 is one past the end and reads as silence.
        EXPECT_EQ(clip.Sample(100, 0), 0.0f);
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace engine
