#include "game/Scenes/Textures/WoodPlanksTexture.h"

#include <cmath>

engine::Color WoodPlanksTexture::Paint(float u, float v, const TextureNoise& noise) const {
    constexpr int planks = 4;
    const float across = v * static_cast<float>(planks);
    const int plank = static_cast<int>(across);
    // For example, v of 0.3 gives 1.2: board 1, a fifth of the way across.
    const float inPlank = across - static_cast<float>(plank);
    // Grain: noise stretched along the board, offset per board so neighbours differ.
    const float grain = noise.Fractal(u, inPlank * 0.25f + noise.Hash(plank) * 0.5f, 4, 3);
    // The sine folds smooth noise into many thin light and dark lines.
    const float rings = 0.5f + 0.5f * std::sin(60.0f * grain);
    const engine::Color light{0.72f, 0.55f, 0.34f, 1}, dark{0.5f, 0.35f, 0.2f, 1};
    engine::Color c = Mix(dark, light, 0.35f + 0.4f * noise.Hash(plank, 1) + 0.25f * rings);
    // Two boards each darken 0.04 of their width, so a gap takes 0.02 of the tile.
    if (inPlank < 0.04f || inPlank > 0.96f) c = Shade(c, 0.45f);
    return c;
}

// The pixel loop calls this class's Paint directly, inlined.
engine::Bitmap WoodPlanksTexture::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}
