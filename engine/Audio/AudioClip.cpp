#include "engine/Audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name(std::move(name)),
      channels(std::clamp(channels, 1, 2)),
      frequency(std::clamp(frequency, 8000, 192000)),
      samples(std::move(samples)) {
    this->samples.resize(Frames() * static_cast<size_t>(this->channels));  // drop a half frame
}

float AudioClip::Sample(size_t frame, int channel) const {
    if (frame >= Frames()) return 0.0f;
    int c = channels == 1 ? 0 : std::clamp(channel, 0, 1);
    return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)];
}

}  // namespace engine
