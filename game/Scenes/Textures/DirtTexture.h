#pragma once
// Dirt: trodden brown earth, damp and dry patches, with small pebbles.
#include "game/Scenes/Textures/TextureGenerator.h"

class DirtTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "Dirt"; }
    int Version() const override { return 1; }

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
