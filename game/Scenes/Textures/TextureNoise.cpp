/*
 * Builds repeatable noise in layers: Hash fixes a value for each lattice point, Value blends the
 * four points around a position, and Fractal averages finer and weaker copies of Value. The seed
 * is the only state.
 */
#include "game/Scenes/Textures/TextureNoise.h"

#include <cmath>

namespace {

uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// The remainder of a negative number is negative in C++, hence the second turn: -1 with 8 cells
// gives 7.
int Wrap(int i, int cells) { return ((i % cells) + cells) % cells; }

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float TextureNoise::Hash(int x, int y) const {
    const uint32_t h = Mix(seed ^ Mix(static_cast<uint32_t>(x) * 0x9e3779b9U ^ Mix(static_cast<uint32_t>(y) + 0x632be5abU)));
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1U << 24);
}

float TextureNoise::Value(float u, float v, int cells) const {
    // Wrap divides by this count, so it must not be zero.
    if (cells < 1) cells = 1;
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    // Wrapping joins the edges: with 4 cells, u of 0.9 lies between columns 3 and 0.
    auto at = [&](int dx, int dy) { return Hash(Wrap(x0 + dx, cells), Wrap(y0 + dy, cells)); };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

float TextureNoise::Fractal(float u, float v, int cells, int octaves) const {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave from its own lattice, so the fine grain does not line up with the coarse.
        sum += weight * TextureNoise(seed + 7919U * static_cast<uint32_t>(i)).Value(u, v, cells << i);
        total += weight;
        weight *= 0.5f;
    }
    // Dividing by the summed weights keeps the range; three octaves weigh 1 + 0.5 + 0.25 = 1.75.
    return total > 0.0f ? sum / total : 0.0f;
}
