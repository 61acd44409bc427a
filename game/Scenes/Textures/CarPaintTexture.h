#pragma once
// Car paint: near white so the body colour shows true, with a faint flake and a soft sheen.
#include "game/Scenes/Textures/TextureGenerator.h"

class CarPaintTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "CarPaint"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
