#pragma once
// Terrain: the scene component that places a TerrainData in the world (its object's position
// is the terrain's corner at u = v = 0; the terrain ignores the object's rotation and scale).
#include <memory>

#include <glm/vec3.hpp>

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Terrain/TerrainData.h"

namespace engine {

class Material;

class Terrain : public Component {
public:
    std::shared_ptr<TerrainData> terrainData;
    std::shared_ptr<Material> materialTemplate;  // how the ground is drawn
    // On: the material draws the layers itself from the splat textures, and the mesh's uvs run
    // over the whole terrain (0..1) instead of repeating over the first layer's tile.
    bool customMaterial = false;
    bool castShadows = true;                     // whether the ground's chunks cast the sun's shadow

    // The ground is cut into up to ChunksAcross x ChunksAcross chunks of at least ChunkCells mesh
    // cells a side: small enough that the view culls those behind it and that chunks no shadow
    // reaches, or only past the shadow distance, are drawn without the shadow lookup; few enough
    // to stay a couple of dozen draws in view.
    static constexpr int ChunksAcross = 8;
    static constexpr int ChunkCells = 8;

    // Builds the ground's drawing again from the data: one child "TerrainChunk" per mesh chunk,
    // drawn with materialTemplate (a lit white material when none).
    void RebuildMesh(int step = 1);
    size_t ChunkCount() const { return chunks.size(); }
    // Applies changes of the data to the drawing: the splat textures take the weights and built
    // chunks are built again at their step.
    void Flush();

    float SampleHeight(const glm::vec3& worldPosition) const;  // ground height above the terrain's origin
    glm::vec2 WorldToNormalized(const glm::vec3& worldPosition) const;  // u, v; outside [0, 1] off the terrain

private:
    size_t ChunkVertices(int step) const;  // most vertices of one chunk at this step

    std::vector<Ref<SceneObject>> chunks;
    int meshStep = 1;
};

}  // namespace engine
