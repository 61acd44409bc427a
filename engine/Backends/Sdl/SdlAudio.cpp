/*
 * Tops up SDL's audio queue from the mixer by the amount played since the last call. A device of 0
 * marks the silent state, in which Update only moves the mixer's time on. Open and Close pair the
 * SDL audio subsystem with the device, and Close copes with either being absent.
 */
#include "engine/Backends/Sdl/SdlAudio.h"

#include <SDL.h>

#include "engine/Backends/Sdl/DriverAllocationScope.h"
#include "engine/Core/Log.h"

namespace engine {

SdlAudio::SdlAudio(Mixer& mixer, double queueSeconds) : mixer(mixer), queueSeconds(queueSeconds) {}

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open(std::string* error) {
    // Opening again must not leave the old device or a second subsystem reference behind.
    Close();
    DriverAllocationScope driver;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("AUDIO: cannot start SDL audio: ") + SDL_GetError();
        return false;
    }
    // Set before the device is opened, so the Close on failure also stops the subsystem.
    audioStarted = true;
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the device takes
    if (device == 0) {
        // The message is read before Close, whose SDL calls could replace it.
        if (error) *error = std::string("AUDIO: no audio device: ") + SDL_GetError();
        Close();
        return false;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudio::Close() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL as a whole ends only when no other subsystem, such as video, is still running.
    if (audioStarted && SDL_WasInit(0) == 0) SDL_Quit();
    audioStarted = false;
}

void SdlAudio::Update(double deltaSeconds) {
    if (device == 0) {
        mixer.Advance(deltaSeconds);
        return;
    }
    const size_t frameBytes = 2 * sizeof(float);
    // Cut to whole stereo frames before the size in bytes is taken: 0.06 s at 48000 Hz is 2880
    // frames, or 23040 bytes.
    auto target = static_cast<size_t>(queueSeconds * mixer.SampleRate()) * frameBytes;
    size_t queued = SDL_GetQueuedAudioSize(device);
    if (queued >= target) return;
    size_t frames = (target - queued) / frameBytes;
    buffer.resize(frames * 2);
    mixer.Mix(buffer);
    if (SDL_QueueAudio(device, buffer.data(), static_cast<Uint32>(buffer.size() * sizeof(float))) != 0)
        Log::Warning(std::string("AUDIO: queue failed: ") + SDL_GetError());
}

}  // namespace engine
