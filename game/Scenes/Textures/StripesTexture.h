#pragma once
// Stripes: red and white bands on the diagonal, the warning paint of a barrier arm.
#include "game/Scenes/Textures/TextureGenerator.h"

class StripesTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "Stripes"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
