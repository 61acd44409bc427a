/*
 * Plays clips in software by resampling them to the mixer's own output rate. Mix and Advance share
 * one stepping routine, which adds samples to a buffer or, without one, only moves a voice's time.
 * The list of weak pointers keeps no voice alive: a pass skips expired entries and sweeps them out
 * afterwards, and adding or counting sources sweeps them out first.
 */
#include "engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Context.h"

namespace engine {

Mixer::Mixer(int sampleRate) : sampleRate(std::clamp(sampleRate, 8000, 192000)) {}

Mixer& Mixer::Current() { return Context::Current().Get<Mixer>(); }

std::shared_ptr<AudioSource> Mixer::CreateSource() {
    auto source = std::make_shared<AudioSource>();
    Add(source);
    return source;
}

void Mixer::Add(const std::shared_ptr<AudioSource>& source) {
    if (!source) return;
    Prune();
    sources.push_back(source);
}

size_t Mixer::SourceCount() {
    Prune();
    return sources.size();
}

void Mixer::Prune() {
    std::erase_if(sources, [](const std::weak_ptr<AudioSource>& s) { return s.expired(); });
}

void Mixer::Mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    size_t frames = stereo.size() / 2;
    for (auto& weak : sources) {
        if (auto source = weak.lock())
            Step(*source, stereo.data(), frames, std::max(source->volume, 0.0f) * groups.GroupGain(source->outputGroup));
    }
    for (float& s : stereo) s = std::clamp(s, -1.0f, 1.0f);
    Prune();
}

void Mixer::Advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!(seconds > 0.0)) return;
    auto frames = static_cast<size_t>(std::llround(seconds * sampleRate));
    for (auto& weak : sources)
        if (auto source = weak.lock()) Step(*source, nullptr, frames, 0.0f);
    Prune();
}

// Plays `frames` output frames of the source, resampling by linear interpolation; with a null
// buffer only the time moves.
void Mixer::Step(AudioSource& source, float* stereo, size_t frames, float gain) {
    if (!source.playing || !source.clip) return;
    const AudioClip& clip = *source.clip;
    size_t length = clip.Frames();
    if (length == 0 || !std::isfinite(source.pitch) || !std::isfinite(source.time)) {
        source.Stop();
        return;
    }
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz mixer gives 0.5, so
    // every second output frame falls halfway between two clip frames. A negative pitch becomes 0
    // and holds the position.
    double step = std::max(static_cast<double>(source.pitch), 0.0) * clip.Frequency() / sampleRate;
    double position = std::max(source.time, 0.0) * clip.Frequency();
    auto end = static_cast<double>(length);
    if (!stereo) {
        // Silent advance: straight to the new position.
        position += step * static_cast<double>(frames);
        frames = 0;
    }
    for (size_t i = 0; i < frames; ++i) {
        if (position >= end) {
            if (!source.loop) {
                source.Stop();
                return;
            }
            position = std::fmod(position, end);
        }
        auto at = static_cast<size_t>(position);
        // At the last frame a looping clip blends towards frame 0, while a one-shot blends with
        // itself, so no read goes past the end.
        auto next = at + 1 < length ? at + 1 : (source.loop ? 0 : at);
        auto mix = static_cast<float>(position - static_cast<double>(at));
        for (int c = 0; c < 2; ++c) {
            float a = clip.Sample(at, c), b = clip.Sample(next, c);
            stereo[i * 2 + static_cast<size_t>(c)] += gain * (a + (b - a) * mix);
        }
        position += step;
    }
    if (position >= end && !source.loop) {
        source.Stop();
        return;
    }
    // A silent advance can overshoot by several lengths: with 100 frames, position 250 wraps to
    // 50.
    if (source.loop && position >= end) position = std::fmod(position, end);
    source.time = position / clip.Frequency();
}

}  // namespace engine
