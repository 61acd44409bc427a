#include "game/Scenes/Textures/RockTexture.h"

#include <cmath>

engine::Color RockTexture::Paint(float u, float v, const TextureNoise& noise) const {
    const float warp = noise.Fractal(u, v, 3, 2);
    // Six whole periods over v, bent by a warp that itself wraps, keep the bands joined at the
    // seam.
    const float strata = 0.5f + 0.5f * std::sin((v * 6.0f + warp * 1.5f) * 6.2831853f);
    const float grain = noise.Fractal(u, v, 24, 3);
    // Noise passes through 0.5 along thin contours, so a small distance from 0.5 draws lines
    // rather than spots.
    const float cracks = std::abs(noise.Value(u, v, 10) - 0.5f);
    const float lichen = noise.Fractal(u + 0.5f, v, 6, 2);
    const engine::Color dark{0.36f, 0.36f, 0.35f, 1}, light{0.62f, 0.61f, 0.58f, 1}, moss{0.42f, 0.46f, 0.3f, 1};
    engine::Color c = Shade(Mix(dark, light, 0.4f * strata + 0.6f * grain), 1.0f);
    if (lichen > 0.62f) c = Mix(c, moss, (lichen - 0.62f) * 2.0f);
    if (cracks < 0.025f) c = Shade(c, 0.55f);
    return c;
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap RockTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
