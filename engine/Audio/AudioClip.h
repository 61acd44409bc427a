#pragma once
// AudioClip: PCM samples as floats in -1..1, interleaved when there are two channels. A clip may
// be made on first use: its length is known at once, its samples are produced when first read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Channels 1 or 2 and a rate of 8000..192000 Hz; other values are clamped into range.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    // `frames` samples per channel, produced by `make` on first read (and cut or padded to fit).
    AudioClip(std::string name, int channels, int frequency, size_t frames, std::function<std::vector<float>()> make);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    size_t Frames() const { return frames; }  // samples per channel
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(frequency); }  // seconds
    const std::vector<float>& Samples() const {
        if (make) Produce();
        return samples;
    }
    float Sample(size_t frame, int channel) const;  // 0 outside the clip; mono answers every channel

private:
    void Produce() const;

    std::string name;
    int channels;
    int frequency;
    size_t frames;
    mutable std::function<std::vector<float>()> make;  // set until the samples exist
    mutable std::vector<float> samples;
};

}  // namespace engine
