#include "game/Scenes/Textures/ConcreteTexture.h"

engine::Color ConcreteTexture::Paint(float u, float v, const TextureNoise& noise) const {
    const float mottle = noise.Fractal(u, v, 8, 4);
    const float pits = noise.Value(u, v, 128);
    engine::Color c = Shade(engine::Color{0.72f, 0.71f, 0.68f, 1}, 0.88f + 0.2f * mottle - (pits > 0.85f ? 0.08f : 0.0f));
    const float joint = 0.012f;
    // Both neighbours bring their own 0.012, so the joint between two slabs is 0.024 of a tile
    // wide.
    if (u < joint || u > 1.0f - joint || v < joint || v > 1.0f - joint) c = Shade(c, 0.6f);
    return c;
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap ConcreteTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
