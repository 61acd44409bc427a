/*
 * Holds a clip's samples, either given at once or made by a function on first read. The stored
 * function doubles as the mark that samples are still to be made: Sample checks it and calls
 * Produce, which fills the buffer and clears it.
 */
#include "engine/Audio/AudioClip.h"

#include <algorithm>

namespace engine {

// Members initialise in the class's declaration order, frames before samples, so the size is read
// before the vector is moved from.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name(std::move(name)),
      channels(std::clamp(channels, 1, 2)),
      frequency(std::clamp(frequency, 8000, 192000)),
      frames(samples.size() / static_cast<size_t>(this->channels)),
      samples(std::move(samples)) {
    this->samples.resize(frames * static_cast<size_t>(this->channels));  // drop a half frame
}

AudioClip::AudioClip(std::string name, int channels, int frequency, size_t frames,
                     std::function<std::vector<float>()> make)
    : name(std::move(name)),
      channels(std::clamp(channels, 1, 2)),
      frequency(std::clamp(frequency, 8000, 192000)),
      frames(frames),
      make(std::move(make)) {}

void AudioClip::Produce() const {
    samples = make();
    make = nullptr;
    samples.resize(frames * static_cast<size_t>(channels), 0.0f);
}

float AudioClip::Sample(size_t frame, int channel) const {
    // Checked first, so a read past the end does not trigger Produce.
    if (frame >= frames) return 0.0f;
    if (make) Produce();
    int c = channels == 1 ? 0 : std::clamp(channel, 0, 1);
    return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)];
}

}  // namespace engine
