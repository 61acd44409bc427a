#include "engine/Terrain/Terrain.h"

#include <algorithm>

#include "engine/Render/Material.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/TerrainMesh.h"
#include "engine/Scene/Transform.h"

namespace engine {

size_t Terrain::ChunkVertices(int step) const {
    step = std::max(1, step);
    const int cells = (terrainData->heightmapResolution() - 1 + step - 1) / step;
    const int side = std::max(ChunkCells, (cells + ChunksAcross - 1) / ChunksAcross);
    const auto vertices = static_cast<size_t>(side + 1) * static_cast<size_t>(side + 1);
    return std::min(vertices, Mesh::MaxVertices16);
}

void Terrain::RebuildMesh(int step) {
    for (auto& chunk : chunks) World::DestroyImmediate(chunk.get());
    chunks.clear();
    meshStep = step;
    if (!terrainData) return;
    auto material = materialTemplate ? materialTemplate : std::make_shared<Material>(ShaderName::Lit);
    const auto uvs = customMaterial ? TerrainMesh::Uvs::Normalized : TerrainMesh::Uvs::LayerTiles;
    for (auto& mesh : TerrainMesh::Build(*terrainData, step, ChunkVertices(step), uvs)) {
        auto& chunk = SceneObject::Create("TerrainChunk", &sceneObject());
        chunk.SetLayer(sceneObject().layer());
        chunk.AddComponent<MeshFilter>().mesh = mesh;
        auto& renderer = chunk.AddComponent<MeshRenderer>();
        renderer.SetMaterial(material);
        renderer.shadowCastingMode = castShadows ? ShadowCastingMode::On : ShadowCastingMode::Off;
        chunks.emplace_back(&chunk);
    }
}

void Terrain::Flush() {
    if (terrainData) terrainData->RefreshAlphamapTextures();
    // Without chunks nothing is built: the first drawing has to come from RebuildMesh.
    if (!chunks.empty()) RebuildMesh(meshStep);
}

glm::vec2 Terrain::WorldToNormalized(const glm::vec3& worldPosition) const {
    if (!terrainData || terrainData->size.x <= 0 || terrainData->size.z <= 0) return {0, 0};
    // With the object at x = 100 and size.x = 1000, world x = 350 gives u = 0.25.
    glm::vec3 local = worldPosition - sceneObject().transform().position();
    return {local.x / terrainData->size.x, local.z / terrainData->size.z};
}

// The y of worldPosition plays no part. Off the terrain the nearest edge's height is returned,
// because the interpolation clamps u and v.
float Terrain::SampleHeight(const glm::vec3& worldPosition) const {
    if (!terrainData) return 0.0f;
    glm::vec2 uv = WorldToNormalized(worldPosition);
    return terrainData->GetInterpolatedHeight(uv.x, uv.y);
}

}  // namespace engine
