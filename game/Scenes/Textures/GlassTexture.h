#pragma once
// Glass: a pale blue tint with a diagonal reflection band, so a pane reads as glass.
#include "game/Scenes/Textures/TextureGenerator.h"

class GlassTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "Glass"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
