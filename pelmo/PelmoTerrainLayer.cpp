/*
 * Points a settings object at an engine terrain layer: all fields return to their defaults, then a
 * non-null layer supplies textures and specular colour.
 */
#include "pelmo/PelmoTerrainLayer.h"

#include "engine/Terrain/TerrainData.h"

namespace Korvane::Pelmo {

// The by-value argument holds its own reference, so the reset cannot drop the layer, even when it
// is this object's own terrainLayer.
void PelmoTerrainLayer::SetTerrainLayer(std::shared_ptr<engine::TerrainLayer> layer) {
    *this = PelmoTerrainLayer();
    terrainLayer = std::move(layer);
    if (!terrainLayer) return;
    ColorTexture = terrainLayer->diffuseTexture;
    NormalsTexture = terrainLayer->normalMapTexture;
    SMOTexture = terrainLayer->maskMapTexture;
    Specular = terrainLayer->specular;
}

}  // namespace Korvane::Pelmo
