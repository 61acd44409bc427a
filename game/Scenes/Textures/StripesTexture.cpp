#include "game/Scenes/Textures/StripesTexture.h"

#include <cmath>

engine::Color StripesTexture::Paint(float u, float v, const TextureNoise& noise) const {
    // For example, (0.4, 0.3) gives 0.7, which is white.
    const float along = std::fmod(u + v + 10.0f, 1.0f);
    const float wear = noise.Value(u, v, 32);
    const engine::Color c = along < 0.5f ? engine::Color{0.85f, 0.12f, 0.1f, 1} : engine::Color{0.95f, 0.95f, 0.93f, 1};
    return Shade(c, 0.92f + 0.08f * wear);
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap StripesTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
