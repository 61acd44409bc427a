#pragma once
// TextureNoise: seeded value noise that wraps at the tile's edge, so generated textures repeat
// without a seam. Pure functions of the seed: the same seed paints the same pixels. Each lattice
// read is hashed once and kept, since a texture reads every lattice point for many pixels.
#include <cstdint>
#include <vector>

class TextureNoise {
public:
    explicit TextureNoise(uint32_t seed) : seed(seed) {}

    float Hash(int x, int y = 0) const;  // 0..1, one value per lattice point
    // Smooth noise 0..1 at (u, v) in tile units, with `cells` lattice cells across the tile.
    float Value(float u, float v, int cells) const;
    // Octaves of Value, each twice as fine and half as strong; 0..1.
    float Fractal(float u, float v, int cells, int octaves) const;

private:
    struct Lattice {
        uint32_t seed;
        int cells;
        std::vector<float> values;  // cells x cells, row by row; empty when too fine to keep
    };

    static float HashOf(uint32_t seed, int x, int y);
    static float ValueOn(const Lattice& lattice, float u, float v);
    const Lattice& LatticeOf(uint32_t latticeSeed, int cells) const;

    uint32_t seed;
    mutable std::vector<Lattice> lattices;  // the lattices read so far; a handful per texture
};
