#pragma once
// Mixer: the software mixer. It holds weak references to the sources it plays, sums the playing
// ones into interleaved stereo floats at its output rate and advances their time. The SDL back
// end feeds the audio device from Mix; headless, Advance moves time on without making sound.
// Main thread only.
#include <memory>
#include <span>
#include <vector>

#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"

namespace engine {

class Mixer {
public:
    explicit Mixer(int sampleRate = 48000);
    static Mixer& Current();  // the mixer of the current engine context

    std::shared_ptr<AudioSource> CreateSource();     // kept by the caller; the mixer forgets it when freed
    void Add(const std::shared_ptr<AudioSource>& source);  // a source made elsewhere
    size_t SourceCount();                            // live sources

    void Mix(std::span<float> stereo);  // fills L, R pairs (overwrites) and advances the sources
    void Advance(double seconds);       // advances the sources silently

    AudioMixer& Groups() { return groups; }
    int SampleRate() const { return sampleRate; }

private:
    void Step(AudioSource& source, float* stereo, size_t frames, float gain);
    void Prune();

    int sampleRate;
    AudioMixer groups;
    std::vector<std::weak_ptr<AudioSource>> sources;
};

}  // namespace engine
