#include "game/Scenes/Textures/TextureNoise.h"

#include <cmath>

namespace {

// Lattices finer than this are hashed per read rather than kept (4 MiB of values).
constexpr int LargestKeptCells = 1024;

uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

uint32_t RowHash(int y) { return Mix(static_cast<uint32_t>(y) + 0x632be5abU); }

float HashWithRow(uint32_t seed, int x, uint32_t row) {
    const uint32_t h = Mix(seed ^ Mix(static_cast<uint32_t>(x) * 0x9e3779b9U ^ row));
    return static_cast<float>(h >> 8) / static_cast<float>(1U << 24);
}

int Wrap(int i, int cells) {
    if (static_cast<unsigned>(i) < static_cast<unsigned>(cells)) return i;
    return ((i % cells) + cells) % cells;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float TextureNoise::HashOf(uint32_t seed, int x, int y) { return HashWithRow(seed, x, RowHash(y)); }

float TextureNoise::Hash(int x, int y) const { return HashOf(seed, x, y); }

const TextureNoise::Lattice& TextureNoise::LatticeOf(uint32_t latticeSeed, int cells) const {
    if (cells < 1) cells = 1;
    for (const Lattice& lattice : lattices)
        if (lattice.seed == latticeSeed && lattice.cells == cells) return lattice;
    Lattice& lattice = lattices.emplace_back(Lattice{latticeSeed, cells, {}});
    if (cells <= LargestKeptCells) {
        lattice.values.resize(static_cast<size_t>(cells) * static_cast<size_t>(cells));
        float* out = lattice.values.data();
        for (int y = 0; y < cells; ++y) {
            const uint32_t row = RowHash(y);
            for (int x = 0; x < cells; ++x) *out++ = HashWithRow(latticeSeed, x, row);
        }
    }
    return lattice;
}

float TextureNoise::ValueOn(const Lattice& lattice, float u, float v) {
    const int cells = lattice.cells;
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = Wrap(static_cast<int>(fx), cells), y0 = Wrap(static_cast<int>(fy), cells);
    const int x1 = x0 + 1 == cells ? 0 : x0 + 1, y1 = y0 + 1 == cells ? 0 : y0 + 1;
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    float a00, a10, a01, a11;
    if (!lattice.values.empty()) {
        const float* top = &lattice.values[static_cast<size_t>(y0) * static_cast<size_t>(cells)];
        const float* bottom = &lattice.values[static_cast<size_t>(y1) * static_cast<size_t>(cells)];
        a00 = top[x0], a10 = top[x1], a01 = bottom[x0], a11 = bottom[x1];
    } else {
        a00 = HashOf(lattice.seed, x0, y0), a10 = HashOf(lattice.seed, x1, y0);
        a01 = HashOf(lattice.seed, x0, y1), a11 = HashOf(lattice.seed, x1, y1);
    }
    const float top = a00 + (a10 - a00) * tx;
    const float bottom = a01 + (a11 - a01) * tx;
    return top + (bottom - top) * ty;
}

float TextureNoise::Value(float u, float v, int cells) const { return ValueOn(LatticeOf(seed, cells), u, v); }

float TextureNoise::Fractal(float u, float v, int cells, int octaves) const {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave from its own lattice, so the fine grain does not line up with the coarse.
        sum += weight * ValueOn(LatticeOf(seed + 7919U * static_cast<uint32_t>(i), cells << i), u, v);
        total += weight;
        weight *= 0.5f;
    }
    return total > 0.0f ? sum / total : 0.0f;
}
