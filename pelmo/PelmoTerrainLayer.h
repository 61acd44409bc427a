#pragma once
// PelmoTerrainLayer: the settings of one painted ground material (textures, tiling, automatic
// placement by slope and height, blending) and the engine terrain layer they drive.
#include <memory>
#include <string>

#include "engine/Render/Color.h"
#include "pelmo/TrapezoidCurve.h"

namespace engine {
class TerrainLayer;
class Texture2D;
}  // namespace engine

namespace Korvane::Pelmo {

class PelmoTerrainLayer {
public:
    PelmoTerrainLayer() = default;
    explicit PelmoTerrainLayer(std::shared_ptr<engine::TerrainLayer> layer) { SetTerrainLayer(std::move(layer)); }

    std::shared_ptr<engine::TerrainLayer> terrainLayer;
    std::string Name;
    bool noDetailOnLayer = false;  // the auto-painter places no details where this layer lies
    std::shared_ptr<engine::Texture2D> ColorTexture;  // also the key among the terrain's layers
    std::shared_ptr<engine::Texture2D> NormalsTexture;
    std::shared_ptr<engine::Texture2D> SMOTexture;
    float Scale = 15;      // near tiling
    float ScaleFar = 2;    // far tiling
    float ScaleMixStart = 30;  // distance where near and far tiling start to mix
    float ScaleMixEnd = 300;   // and where the mix ends
    bool UseAuto = true;   // placed by slope angle and height
    TrapezoidCurve Angle{-30, 120, 0};  // degrees
    TrapezoidCurve Height{-1, 600, 0};  // world units
    float TextureBleed = 0.1f;  // width of the blend band towards the strongest layer
    float DisplacementScale = 0.1f;
    float Roughness = 1;
    engine::Color Specular = engine::Color::Clear();
    bool UseTriplanarProjection = false;  // tiling scales are divided by the terrain height
    float OverlayStrength = 0;
    float OverlayScale = 1;

    // Stores the layer, takes its textures and specular colour, resets every other field.
    void SetTerrainLayer(std::shared_ptr<engine::TerrainLayer> layer);
};

}  // namespace Korvane::Pelmo
