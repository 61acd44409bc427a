#pragma once
// Concrete: pale grey slabs with a faint mottle and a dark joint on the tile's edges.
#include "game/Scenes/Textures/TextureGenerator.h"

class ConcreteTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "Concrete"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
