#pragma once
// Rock: grey stone in strata across the tile, with lichen and dark cracks.
#include "game/Scenes/Textures/TextureGenerator.h"

class RockTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "Rock"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
