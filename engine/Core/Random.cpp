/*
 * Routes the static draws to one replaceable source in the current Context, seeded from
 * random_device until another is installed. Integer and float draws share that source, so with a
 * seeded one an extra draw of either kind shifts the results that follow.
 */
#include "engine/Core/Random.h"

#include <random>
#include <stdexcept>
#include <string>

#include "engine/Core/Context.h"

namespace engine {

struct SeededRandom::Impl {
    std::mt19937 engine;
};

// A copied SeededRandom shares this engine, so both copies advance one sequence.
SeededRandom::SeededRandom(uint32_t seed) : impl(std::make_shared<Impl>(Impl{std::mt19937(seed)})) {}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    // The distribution includes both bounds, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(dist(impl->engine));
}

float SeededRandom::Value() {
    // 2^24 + 1 evenly spaced values so that both 0 and 1 can come.
    constexpr uint32_t steps = 1u << 24;
    // A float holds integers exactly up to 2^24, so the cast below loses nothing.
    std::uniform_int_distribution<uint32_t> dist(0, steps);
    return static_cast<float>(dist(impl->engine)) / static_cast<float>(steps);
}

ScriptedRandom& ScriptedRandom::Ints(std::initializer_list<int> values) {
    ints.insert(ints.end(), values);
    return *this;
}

ScriptedRandom& ScriptedRandom::Floats(std::initializer_list<float> values) {
    floats.insert(floats.end(), values);
    return *this;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    ++intDraws;
    if (ints.empty()) return minInclusive;
    int v = ints.front();
    ints.pop_front();
    // The value is already popped when this throws, so the next draw takes the one after it. For
    // [0, 3) a queued 2 passes and a queued 3 throws.
    if (v < minInclusive || v >= maxExclusive) {
        throw std::logic_error("ScriptedRandom: queued " + std::to_string(v) + " is outside [" +
                               std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    }
    return v;
}

float ScriptedRandom::Value() {
    ++floatDraws;
    if (floats.empty()) return 0.0f;
    float v = floats.front();
    floats.pop_front();
    return v;
}

namespace {
struct RandomState {
    std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(std::random_device{}());
};
RandomSource& Source() { return *Context::Current().Get<RandomState>().source; }
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range does not reach the source: a seeded sequence does not advance, and a scripted
    // one neither counts the draw nor pops a value.
    if (maxExclusive <= minInclusive) return minInclusive;
    return Source().Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Source().Value();
}

float Random::Value() { return Source().Value(); }

void Random::InitState(uint32_t seed) { SetSource(std::make_unique<SeededRandom>(seed)); }

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    Context::Current().Get<RandomState>().source = std::move(source);
}

ScriptedRandom& Random::UseScripted() {
    auto scripted = std::make_unique<ScriptedRandom>();
    // Taken before the move, which leaves the object at its address. The reference dangles once
    // the source is replaced again.
    ScriptedRandom& ref = *scripted;
    SetSource(std::move(scripted));
    return ref;
}

}  // namespace engine
