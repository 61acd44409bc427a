#include "game/Scenes/Textures/GlassTexture.h"

#include <cmath>

engine::Color GlassTexture::Paint(float u, float v, const TextureNoise& noise) const {
    // Adding 1 to u or v leaves the fraction unchanged, so the streaks run on across tile borders.
    const float diagonal = std::fmod(u + v + 10.0f, 1.0f);
    const float band = diagonal > 0.55f && diagonal < 0.7f ? 1.0f : (diagonal > 0.75f && diagonal < 0.8f ? 0.7f : 0.0f);
    const float haze = noise.Fractal(u, v, 4, 2);
    const engine::Color tint{0.78f, 0.88f, 0.95f, 1};
    return Mix(Shade(tint, 0.9f + 0.1f * haze), engine::Color{1, 1, 1, 1}, 0.6f * band);
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap GlassTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
