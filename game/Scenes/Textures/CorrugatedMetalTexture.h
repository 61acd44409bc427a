#pragma once
// Corrugated metal: light ridges running up the sheet (along v), with rain streaks.
#include "game/Scenes/Textures/TextureGenerator.h"

class CorrugatedMetalTexture final : public TextureGenerator {
public:
    std::string Name() const override { return "CorrugatedMetal"; }
    int Version() const override { return 1; }
    engine::Bitmap Generate(int size, uint32_t seed) const override;

protected:
    engine::Color Paint(float u, float v, const TextureNoise& noise) const override;
};
