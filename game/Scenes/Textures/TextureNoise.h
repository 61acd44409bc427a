#pragma once
// TextureNoise: seeded value noise that wraps at the tile's edge, so generated textures repeat
// without a seam. Pure functions of the seed: the same seed paints the same pixels.
#include <cstdint>

class TextureNoise {
public:
    explicit TextureNoise(uint32_t seed) : seed(seed) {}

    float Hash(int x, int y = 0) const;  // 0..1, one value per lattice point
    // Smooth noise 0..1 at (u, v) in tile units, with `cells` lattice cells across the tile.
    float Value(float u, float v, int cells) const;
    // Octaves of Value, each twice as fine and half as strong; 0..1.
    float Fractal(float u, float v, int cells, int octaves) const;

private:
    uint32_t seed;
};
