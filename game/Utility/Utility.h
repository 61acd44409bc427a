#pragma once
// Utility: distinct random picks and weighted draws from the engine's global generator.
//
// The index operations return one of two shared lists, not copies: a returned list stays valid
// only until the next index call, so a caller that keeps it stores a copy.
#include <span>
#include <vector>

class Utility {
public:
    // Fills the span with a random order of 0 .. n-1 (swap shuffle, partners drawn over the whole range).
    static void RandomIndices(std::span<int> indices);
    // The shared list holding a random order of 0 .. max-1; empty for max <= 0.
    static std::vector<int>& GetRandomIndices(int max);
    // The other shared list holding count distinct random values of [min, maxExclusive);
    // count is limited to the size of the range.
    static std::vector<int>& GetRandomIndices(int count, int min, int maxExclusive);
    // An index drawn with probability proportional to its weight; 0 when all weights are 0.
    static int WeightedRandom(std::span<const float> chances);
};
