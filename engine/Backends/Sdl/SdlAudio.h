#pragma once
// SdlAudio: the SDL audio device fed from the software Mixer. Update() runs on the main thread
// once a frame and keeps a short queue filled, so the mixer and its sources never cross threads.
// Without a device (none present, or Open failed) Update advances the mixer silently.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio/Mixer.h"

namespace engine {

class SdlAudio {
public:
    explicit SdlAudio(Mixer& mixer, double queueSeconds = 0.06);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open(std::string* error = nullptr);  // false (still usable, silent) when there is no device
    void Close();
    bool IsOpen() const { return device != 0; }
    void Update(double deltaSeconds);

private:
    Mixer& mixer;
    double queueSeconds;
    uint32_t device = 0;
    bool audioStarted = false;
    std::vector<float> buffer;
};

}  // namespace engine
