#pragma once
// Random: the engine's one global generator.
//
// Integer draws exclude the maximum (min when max <= min); the float draw Value() includes both
// 0 and 1. The source is replaceable so tests can script exact sequences.
#include <cstdint>
#include <deque>
#include <memory>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;  // called only with max > min
    virtual float Value() = 0;                                  // in [0, 1]
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();

    static void InitState(uint32_t seed);                  // a fresh seeded generator
    static void SetSource(std::unique_ptr<RandomSource> source);
    static class ScriptedRandom& UseScripted();  // installs a fresh scripted source and returns it
};

// A seeded Mersenne twister; the default source.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

// Hands out queued values, for tests that pin exact draw sequences. An integer draw takes the
// next queued int (checked against its range), a float draw the next queued float; when a queue
// is empty it answers min, or 0.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom& Ints(std::initializer_list<int> values);
    ScriptedRandom& Floats(std::initializer_list<float> values);
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;
    int IntDraws() const { return intDraws; }
    int FloatDraws() const { return floatDraws; }
    size_t IntsLeft() const { return ints.size(); }

private:
    std::deque<int> ints;
    std::deque<float> floats;
    int intDraws = 0;
    int floatDraws = 0;
};

}  // namespace engine
