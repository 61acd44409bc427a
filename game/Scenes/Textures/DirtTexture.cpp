#include "game/Scenes/Textures/DirtTexture.h"

engine::Color DirtTexture::Paint(float u, float v, const TextureNoise& noise) const {
    const float patches = noise.Fractal(u, v, 4, 3);
    const float grain = noise.Value(u, v, 80);
    const float pebbles = noise.Value(u + 0.37f, v + 0.11f, 40);
    const engine::Color damp{0.36f, 0.28f, 0.2f, 1}, dry{0.58f, 0.48f, 0.35f, 1}, pebble{0.66f, 0.63f, 0.58f, 1};
    engine::Color c = Shade(Mix(damp, dry, patches), 0.85f + 0.3f * grain);
    // The blend starts from zero at the threshold, which gives soft rims; noise of 1 would reach
    // 0.88.
    if (pebbles > 0.78f) c = Mix(c, pebble, (pebbles - 0.78f) * 4.0f);
    return c;
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap DirtTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
