#pragma once
// TerrainMesh: the renderer's meshes of a height map, in the terrain's local frame. The grid is
// cut into square chunks small enough for 16-bit indices (neighbours repeat their shared edge),
// so any height map draws with ordinary meshes. Vertex colours blend the terrain layers' colours
// by the splat weights; uvs repeat over the first layer's tile size, or run 0..1 over the terrain.
#include <memory>
#include <vector>

#include "engine/Render/Mesh.h"

namespace engine {

class TerrainData;

class TerrainMesh {
public:
    enum class Uvs { LayerTiles, Normalized };
    // step: height samples per mesh vertex (1 uses every sample). maxVertices is per chunk.
    static std::vector<std::shared_ptr<Mesh>> Build(const TerrainData& data, int step = 1,
                                                    size_t maxVertices = Mesh::MaxVertices16, Uvs uvs = Uvs::LayerTiles);
    static Color SplatColor(const TerrainData& data, float u, float v);  // white without layers
};

}  // namespace engine
