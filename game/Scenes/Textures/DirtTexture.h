#pragma once
// Dirt: trodden brown earth, damp and dry patches, with small pebbles.
#include "game/Scenes/Textures/TextureGenerator.h"

class DirtTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "Dirt"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
