/*
 * Turns a recipe into a mono clip in two stages. Synthesize clamps the values and parses the wave
 * names at once, then hands the clip a function that runs Render on first read. Render sums the
 * tones of the layers into one buffer through AddTone, which multiplies Oscillator by Envelope for
 * each sample, and limits the sum at the end. Noise comes from a generator seeded per layer, so
 * the samples depend on the recipe alone.
 */
#include "engine/Audio/ClipRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Core/Log.h"

namespace engine {
namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

Wave ParseWave(const ClipRecipe& recipe, const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    Log::Warning("AUDIO: recipe '" + recipe.name + "': unknown wave '" + name + "', playing a sine");
    return Wave::Sine;
}

// A small generator of our own so a recipe sounds the same whatever the game's seed is.
struct Noise {
    uint32_t state;
    // One xorshift step, scaled from 1..2^32-1 to about -1..1; a state of 2147483648 gives 0.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Phase counts cycles, not radians, and only its fraction matters: 2.25 is a quarter of the way
// through a cycle, where the sine is 1 and the triangle 0. Noise ignores the phase.
float Oscillator(Wave wave, double phase, Noise& noise) {
    double t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
        case Wave::Square: return t < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle: return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
        case Wave::Saw: return static_cast<float>(2.0 * t - 1.0);
        case Wave::Noise: return noise.Next();
    }
    return 0.0f;
}

// Attack 0.1, decay 0.2 and sustain 0.5 give 0.5 at t = 0.05, 0.75 at t = 0.2 and 0.5 from 0.3 on.
// Release scales whatever level applies, so a tone too short for its full attack still fades out.
float Envelope(const ClipLayer& layer, float t, float length) {
    float level = layer.sustain;
    if (layer.attack > 0.0f && t < layer.attack) {
        level = t / layer.attack;
    } else if (layer.decay > 0.0f && t < layer.attack + layer.decay) {
        level = 1.0f + (layer.sustain - 1.0f) * (t - layer.attack) / layer.decay;
    }
    float untilEnd = length - t;
    if (layer.release > 0.0f && untilEnd < layer.release) level *= std::max(untilEnd, 0.0f) / layer.release;
    return level;
}

// std::clamp returns a NaN unchanged, so recipe values pass through here before they are clamped.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

ClipLayer Sanitized(const ClipLayer& in) {
    ClipLayer layer = in;
    layer.start = std::max(Finite(layer.start, 0.0f), 0.0f);
    layer.length = std::max(Finite(layer.length, 0.0f), 0.0f);
    layer.frequency = std::clamp(Finite(layer.frequency, 440.0f), 0.0f, 20000.0f);
    layer.frequencyEnd = std::clamp(Finite(layer.frequencyEnd, 0.0f), 0.0f, 20000.0f);
    layer.volume = std::clamp(Finite(layer.volume, 1.0f), 0.0f, 4.0f);
    layer.attack = std::max(Finite(layer.attack, 0.0f), 0.0f);
    layer.decay = std::max(Finite(layer.decay, 0.0f), 0.0f);
    layer.sustain = std::clamp(Finite(layer.sustain, 1.0f), 0.0f, 1.0f);
    layer.release = std::max(Finite(layer.release, 0.0f), 0.0f);
    return layer;
}

// Adds one tone of the layer from `start` for `length` seconds into the samples.
void AddTone(std::vector<float>& out, int rate, const ClipLayer& layer, Wave wave, float start, float length,
             float fromHz, float toHz, float volume, Noise& noise) {
    auto first = static_cast<size_t>(std::lround(start * static_cast<float>(rate)));
    auto count = static_cast<size_t>(std::lround(length * static_cast<float>(rate)));
    double phase = 0.0;
    // A tone running past the end of the clip is cut. The envelope still follows the full length,
    // so the cut can fall before the release.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        float hz = fromHz + (toHz - fromHz) * (length > 0.0f ? t / length : 0.0f);
        out[first + i] += volume * Envelope(layer, t, length) * Oscillator(wave, phase, noise);
        // Phase is summed step by step so that the wave stays continuous while hz changes. Halfway
        // through a sweep from 1200 to 600 Hz a sample adds 900 / rate cycles.
        phase += static_cast<double>(hz) / rate;
    }
}

// A recipe checked once: clamped values and parsed waves, ready to render.
struct CheckedRecipe {
    int rate = 22050;
    float duration = 0.0f;
    float master = 1.0f;
    std::vector<std::pair<ClipLayer, Wave>> layers;
};

std::vector<float> Render(const CheckedRecipe& recipe, size_t frames) {
    std::vector<float> samples(frames, 0.0f);
    const int rate = recipe.rate;
    const float duration = recipe.duration, master = recipe.master;
    for (const auto& [layer, wave] : recipe.layers) {
        Noise noise{layer.seed == 0 ? 1u : layer.seed};  // xorshift never leaves zero
        float sweepTo = layer.frequencyEnd > 0.0f ? layer.frequencyEnd : layer.frequency;
        if (layer.notes.empty()) {
            // A length of 0 fills the rest: a 2 s clip with start 0.5 gets a tone of 1.5 s, and a
            // start past the end gets none.
            float length = layer.length > 0.0f ? layer.length : std::max(duration - layer.start, 0.0f);
            AddTone(samples, rate, layer, wave, layer.start, length, layer.frequency, sweepTo, layer.volume * master, noise);
            continue;
        }
        // One generator serves all notes of the layer, so repeated noise notes differ. The sweep
        // is not used here: each note holds its own pitch.
        for (const ClipNote& note : layer.notes) {
            // Note times count from the layer's start: start 0.5 and time 0.25 sound at 0.75 s.
            float start = layer.start + std::max(Finite(note.time, 0.0f), 0.0f);
            float length = std::max(Finite(note.length, 0.0f), 0.0f);
            float hz = std::clamp(Finite(note.frequency, 440.0f), 0.0f, 20000.0f);
            float volume = std::clamp(Finite(note.volume, 1.0f), 0.0f, 4.0f);
            AddTone(samples, rate, layer, wave, start, length, hz, hz, layer.volume * volume * master, noise);
        }
    }
    // Limiting waits until all layers are summed, so 0.8 + 0.7 - 0.6 keeps its 0.9 instead of
    // being cut to 1 on the way.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> Synthesize(const ClipRecipe& recipe) {
    CheckedRecipe checked;
    checked.duration = Finite(recipe.duration, 0.0f);
    if (checked.duration < 0.0f || checked.duration > ClipRecipe::MaxDuration) {
        Log::Warning("AUDIO: recipe '" + recipe.name + "': duration " + std::to_string(checked.duration) +
                     " s is outside 0..300 s; clamped");
        checked.duration = std::clamp(checked.duration, 0.0f, ClipRecipe::MaxDuration);
    }
    checked.rate = std::clamp(recipe.sampleRate, 8000, 48000);
    if (checked.rate != recipe.sampleRate)
        Log::Warning("AUDIO: recipe '" + recipe.name + "': sample rate " + std::to_string(recipe.sampleRate) +
                     " is outside 8000..48000 Hz; clamped");
    checked.master = std::clamp(Finite(recipe.volume, 1.0f), 0.0f, 4.0f);
    for (const ClipLayer& raw : recipe.layers) {
        ClipLayer layer = Sanitized(raw);
        // Parsing here rather than in Render means an unknown name is warned about at once, even
        // if the clip is never read.
        Wave wave = ParseWave(recipe, layer.wave);
        checked.layers.emplace_back(std::move(layer), wave);
    }
    // A duration of 0.08 s at 22050 Hz gives 1764 frames.
    auto frames = static_cast<size_t>(std::lround(checked.duration * static_cast<float>(checked.rate)));
    // Rendering is most of start-up's sound work and many clips never play: render on first read.
    const int rate = checked.rate;
    // The lambda owns its checked copy, so the recipe may be gone by the first read. The rate is
    // copied out beforehand because the move may happen before the other arguments are evaluated.
    return std::make_shared<AudioClip>(recipe.name, 1, rate, frames,
                                       [checked = std::move(checked), frames] { return Render(checked, frames); });
}

}  // namespace engine
