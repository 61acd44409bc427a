#pragma once
// ClipRecipe: a sound described as data, synthesised into an AudioClip at load, so effects and
// music loops need no sound files. A recipe is a list of layers summed together; a layer is one
// waveform shaped by an attack/decay/sustain/release envelope, played once or as a list of notes.
//
// Example (content/*.json):
//   {"name": "click", "duration": 0.08, "layers": [
//     {"wave": "square", "frequency": 1200, "frequencyEnd": 600, "volume": 0.4, "attack": 0.002, "release": 0.05}]}
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"

namespace engine {

struct ClipNote {
    float time = 0.0f;       // seconds from the start of the clip
    float length = 0.25f;    // seconds, release included
    float frequency = 440.0f;
    float volume = 1.0f;

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("length", length);
        v("frequency", frequency);
        v("volume", volume);
    }
};

struct ClipLayer {
    std::string wave = "sine";   // sine, square, triangle, saw or noise
    float start = 0.0f;          // seconds
    float length = 0.0f;         // seconds; 0: to the end of the clip
    float frequency = 440.0f;    // Hz at the start
    float frequencyEnd = 0.0f;   // Hz at the end (a sweep); 0: no sweep
    float volume = 1.0f;
    float attack = 0.005f;       // seconds to full volume
    float decay = 0.0f;          // seconds from full to the sustain level
    float sustain = 1.0f;        // level 0..1
    float release = 0.05f;       // seconds of fade at the end
    uint32_t seed = 1;           // noise generator seed
    std::vector<ClipNote> notes; // when given, the layer plays these instead of one tone

    template <class V>
    void Visit(V& v) {
        v("wave", wave);
        v("start", start);
        v("length", length);
        v("frequency", frequency);
        v("frequencyEnd", frequencyEnd);
        v("volume", volume);
        v("attack", attack);
        v("decay", decay);
        v("sustain", sustain);
        v("release", release);
        v("seed", seed);
        v("notes", notes);
    }
};

struct ClipRecipe {
    std::string name;
    float duration = 0.25f;   // seconds, at most MaxDuration
    int sampleRate = 22050;   // Hz, 8000..48000
    float volume = 1.0f;
    std::vector<ClipLayer> layers;

    static constexpr float MaxDuration = 300.0f;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("duration", duration);
        v("sampleRate", sampleRate);
        v("volume", volume);
        v("layers", layers);
    }
};

// The same recipe always gives the same samples. Out-of-range values are clamped and an
// unknown wave plays as a sine, each with a warning naming the recipe.
std::shared_ptr<AudioClip> Synthesize(const ClipRecipe& recipe);

}  // namespace engine
