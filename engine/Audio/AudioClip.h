#pragma once
// AudioClip: PCM samples as floats in -1..1, interleaved when there are two channels.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Channels 1 or 2 and a rate of 8000..192000 Hz; other values are clamped into range.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }  // samples per channel
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(frequency); }  // seconds
    const std::vector<float>& Samples() const { return samples; }
    float Sample(size_t frame, int channel) const;  // 0 outside the clip; mono answers every channel

private:
    std::string name;
    int channels;
    int frequency;
    std::vector<float> samples;
};

}  // namespace engine
