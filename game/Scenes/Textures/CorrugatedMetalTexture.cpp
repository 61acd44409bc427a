#include "game/Scenes/Textures/CorrugatedMetalTexture.h"

#include <cmath>

engine::Color CorrugatedMetalTexture::Paint(float u, float v, const TextureNoise& noise) const {
    constexpr int ridges = 8;
    // A whole number of periods fits the tile, so the ridges meet at its left and right edges.
    const float wave = 0.5f + 0.5f * std::sin(6.2831853f * static_cast<float>(ridges) * u);
    const float streaks = noise.Value(u * 0.5f, v * 0.05f, 64) * 0.5f + noise.Value(u, v, 16) * 0.5f;
    return Shade(engine::Color{0.66f, 0.7f, 0.72f, 1}, 0.68f + 0.38f * wave - 0.12f * streaks);
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap CorrugatedMetalTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
