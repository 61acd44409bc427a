#include "game/Utility/Utility.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/Utility/ListExtensions.h"
#include "engine/Core/Context.h"
#include "engine/Core/Random.h"

namespace {
// Shared by every caller so that picks allocate no new lists.
struct UtilityState {
    std::vector<int> indicesCache;
    std::vector<int> doubleCache;
};
UtilityState& State() { return engine::Context::Current().Get<UtilityState>(); }
}  // namespace

void Utility::RandomIndices(std::span<int> indices) {
    const int n = static_cast<int>(indices.size());
    for (int i = 0; i < n; ++i) indices[static_cast<size_t>(i)] = i;
    for (int i = 0; i < n; ++i) {
        const int j = engine::Random::Range(0, n);
        std::swap(indices[static_cast<size_t>(i)], indices[static_cast<size_t>(j)]);
    }
}

std::vector<int>& Utility::GetRandomIndices(int max) {
    std::vector<int>& list = State().indicesCache;
    list.clear();
    for (int i = 0; i < max; ++i) list.push_back(i);
    ListExtensions::Shuffle(list);
    return list;
}

std::vector<int>& Utility::GetRandomIndices(int count, int min, int maxExclusive) {
    UtilityState& state = State();
    state.indicesCache.clear();
    state.doubleCache.clear();
    for (int64_t v = min; v < maxExclusive; ++v) state.indicesCache.push_back(static_cast<int>(v));
    ListExtensions::Shuffle(state.indicesCache);
    // More values than the range holds cannot be distinct; hand out the whole range instead.
    const size_t take = count <= 0 ? 0 : std::min(static_cast<size_t>(count), state.indicesCache.size());
    state.doubleCache.assign(state.indicesCache.begin(), state.indicesCache.begin() + static_cast<ptrdiff_t>(take));
    return state.doubleCache;
}

int Utility::WeightedRandom(std::span<const float> chances) {
    float total = 0.0f;
    for (float chance : chances) total += chance;
    const float value = total * engine::Random::Value();
    float sum = 0.0f;
    int lastPossible = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        if (sum > value) return static_cast<int>(i);
        if (chances[i] > 0.0f) lastPossible = static_cast<int>(i);
    }
    // A draw of exactly 1 (or a product rounded up to the total) passes every running sum; it
    // belongs to the last index that can be drawn, never to a weight of 0.
    return lastPossible;
}
