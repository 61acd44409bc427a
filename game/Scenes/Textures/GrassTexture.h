#pragma once
// Grass: patches of lighter and darker green with a fine speckle of blades.
#include "game/Scenes/Textures/TextureGenerator.h"

class GrassTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "Grass"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
