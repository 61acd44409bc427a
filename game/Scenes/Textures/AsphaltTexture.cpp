#include "game/Scenes/Textures/AsphaltTexture.h"

namespace {
bool Within(float x, float from, float to) { return x >= from && x < to; }
}  // namespace

engine::Color AsphaltTexture::Paint(float u, float v, const TextureNoise& noise) const {
    const float grain = noise.Fractal(u, v, 32, 3);
    const float speck = noise.Value(u, v, 128);
    engine::Color c = Shade(engine::Color{0.27f, 0.27f, 0.29f, 1}, 0.8f + 0.35f * grain + (speck > 0.8f ? 0.15f : 0.0f));
    const bool edge = Within(u, 0.035f, 0.055f) || Within(u, 0.945f, 0.965f);
    // The dash fills half of v, so repeated tiles give dashes and gaps of equal length.
    const bool centre = Within(u, 0.49f, 0.51f) && Within(v, 0.0f, 0.5f);
    if (edge || centre) c = Mix(c, engine::Color{0.92f, 0.9f, 0.82f, 1}, 0.85f + 0.15f * grain);
    return c;
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap AsphaltTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
