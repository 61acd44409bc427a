#pragma once
// SceneTextures: the generated surface textures of the scenery and the vehicles, made once per
// context on first use and painted (or read from the cache in the data folder) when first
// drawn; they repeat across a mesh.
#include <memory>
#include <string>

#include "engine/Render/Texture2D.h"
#include "game/Scenes/Textures/TextureGenerator.h"

enum class SurfaceTexture { Asphalt, Grass, Concrete, CorrugatedMetal, WoodPlanks, CarPaint, Glass, Stripes, Dirt, Rock };
inline constexpr int SurfaceTextureCount = static_cast<int>(SurfaceTexture::Rock) + 1;

class SceneTextures {
public:
    static constexpr int Size = 256;  // pixels per side; modest, the software renderer samples them

    static std::shared_ptr<const engine::Texture2D> Get(SurfaceTexture surface);
    static std::unique_ptr<TextureGenerator> GeneratorOf(SurfaceTexture surface);  // what paints it
    // The cache folder under the data folder; empty (paint in memory) when there is none.
    static std::string CacheFolder();
};
