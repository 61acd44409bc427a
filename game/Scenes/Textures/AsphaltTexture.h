#pragma once
// Asphalt: dark grain, solid edge lines and a dashed centre line running along v (one tile spans
// the road's width).
#include "game/Scenes/Textures/TextureGenerator.h"

class AsphaltTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "Asphalt"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
