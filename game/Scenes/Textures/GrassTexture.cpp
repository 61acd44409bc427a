#include "game/Scenes/Textures/GrassTexture.h"

engine::Color GrassTexture::Paint(float u, float v, const TextureNoise& noise) const {
    const float patches = noise.Fractal(u, v, 4, 3);
    const float blades = noise.Value(u, v, 96);
    const engine::Color dry{0.46f, 0.56f, 0.3f, 1}, lush{0.27f, 0.47f, 0.22f, 1};
    return Shade(Mix(lush, dry, patches), 0.85f + 0.3f * blades);
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap GrassTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
