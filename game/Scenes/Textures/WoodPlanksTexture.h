#pragma once
// Wood planks: four boards across v, each its own tint, grain along u and dark gaps between.
#include "game/Scenes/Textures/TextureGenerator.h"

class WoodPlanksTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "WoodPlanks"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
