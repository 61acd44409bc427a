/*
 * Checks that a playing source's time advances through SdlAudio both with an open device and
 * without one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Backends/Sdl/SdlAudio.h"

namespace engine {
namespace {

// 48000 mono samples at 48000 Hz last one second, longer than either test plays.
std::shared_ptr<AudioSource> PlayingSecond(Mixer& mixer) {
    auto source = mixer.CreateSource();
    source->clip = std::make_shared<AudioClip>("tone", 1, 48000, std::vector<float>(48000, 0.1f));
    source->Play();
    return source;
}

TEST(SdlAudio, TheDeviceQueueDrawsFromTheMixer) {
    // The hint must be set before Open, which is when the driver matters.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // no sound card needed
    Mixer mixer(48000);
    auto source = PlayingSecond(mixer);
    SdlAudio audio(mixer, 0.05);
    std::string error;
    ASSERT_TRUE(audio.Open(&error)) << error;
    audio.Update(0.016);
    EXPECT_GT(source->time, 0.0);
    EXPECT_LE(source->time, 0.05 + 1e-6);  // never more than the queue ahead
    audio.Close();
    EXPECT_FALSE(audio.IsOpen());
}

TEST(SdlAudio, WithoutADeviceTimeStillMoves) {
    Mixer mixer(48000);
    auto source = PlayingSecond(mixer);
    SdlAudio audio(mixer);
    // Open was never called, so the source moves by exactly the elapsed time passed in.
    audio.Update(0.25);
    EXPECT_NEAR(source->time, 0.25, 1e-6);
}

}  // namespace
}  // namespace engine
