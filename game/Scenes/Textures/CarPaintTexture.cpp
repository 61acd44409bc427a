#include "game/Scenes/Textures/CarPaintTexture.h"

engine::Color CarPaintTexture::Paint(float u, float v, const TextureNoise& noise) const {
    const float flake = noise.Value(u, v, 128);
    const float sheen = noise.Fractal(u, v, 2, 2);
    const float k = 0.9f + 0.06f * flake + 0.04f * sheen;
    return {k, k, k, 1};
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap CarPaintTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
