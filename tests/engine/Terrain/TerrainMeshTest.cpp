// The terrain's meshes: chunks within 16-bit indices, heights and splat colours from the data.
#include "engine/Terrain/TerrainMesh.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/Terrain.h"
#include "engine/Terrain/TerrainData.h"

using namespace engine;

namespace {

// One height map and its expected split: samples per side, how many samples each mesh cell spans,
// and the number of meshes.
struct ChunkCase {
    int samples;
    int step;
    size_t chunks;
};

class TerrainChunks : public testing::TestWithParam<ChunkCase> {};

TEST_P(TerrainChunks, CoverEveryCellOnceWithSixteenBitMeshes) {
    const ChunkCase c = GetParam();
    TerrainData data;
    data.SetHeightmapResolution(c.samples);
    const auto meshes = TerrainMesh::Build(data, c.step);
    ASSERT_EQ(meshes.size(), c.chunks);
    size_t triangles = 0;
    for (const auto& mesh : meshes) {
        EXPECT_LE(mesh->VertexCount(), Mesh::MaxVertices16);
        EXPECT_EQ(mesh->GetIndexFormat(), IndexFormat::UInt16);
        triangles += mesh->IndexCount() / 3;
    }
    // Cells per side, rounded up so that a remainder still gets a cell. For 513 samples and step 2
    // this is (512 + 1) / 2 = 256.
    const size_t cells = static_cast<size_t>((c.samples - 1 + c.step - 1) / c.step);
    // Two triangles per cell: a gap between chunks would lower the total and an overlap would
    // raise it.
    EXPECT_EQ(triangles, cells * cells * 2);
}

// 255 x 255 samples make 65025 vertices and fit one mesh; 256 x 256 make 65536 and split into 2 x
// 2. A step thins the grid first, so 513 samples at step 4 leave 129 per side and need one mesh.
INSTANTIATE_TEST_SUITE_P(Maps, TerrainChunks,
                         testing::Values(ChunkCase{2, 1, 1}, ChunkCase{129, 1, 1}, ChunkCase{255, 1, 1}, ChunkCase{256, 1, 4},
                                         ChunkCase{257, 1, 4}, ChunkCase{513, 1, 9}, ChunkCase{513, 2, 4}, ChunkCase{513, 4, 1}));

TEST(TerrainMesh, VerticesFollowTheHeightsAndBlendTheLayersColours) {
    TerrainData data;
    data.size = {100, 20, 50};
    data.SetHeightmapResolution(3);
    data.SetHeight(2, 1, 0.5f);
    data.terrainLayers = {std::make_shared<TerrainLayer>(), std::make_shared<TerrainLayer>()};
    data.terrainLayers[0]->color = Color{0, 1, 0, 1};
    data.terrainLayers[1]->color = Color{1, 0, 0, 1};
    data.SetAlphamapResolution(3);
    data.SetAlphamap(2, 1, 0, 0.25f);
    data.SetAlphamap(2, 1, 1, 0.75f);
    const auto meshes = TerrainMesh::Build(data);
    ASSERT_EQ(meshes.size(), 1u);
    const Mesh& mesh = *meshes[0];
    ASSERT_EQ(mesh.VertexCount(), 9u);
    // Vertices run row by row, so (2, 1) is 2 + 1 * 3 = 5. It lies at full width, half of the 20
    // unit height and half of the depth.
    EXPECT_EQ(mesh.Vertices()[5], glm::vec3(100, 10, 25));  // sample (2, 1)
    // The colour is the weighted sum of the layers: 0.75 of red and 0.25 of green.
    EXPECT_FLOAT_EQ(mesh.Colors()[5].r, 0.75f);
    EXPECT_FLOAT_EQ(mesh.Colors()[5].g, 0.25f);
    EXPECT_EQ(mesh.Colors()[0].g, 1.0f);  // the first layer everywhere else
    EXPECT_GT(mesh.Normals()[4].y, 0.0f);
}

TEST(Terrain, RebuildMeshReplacesItsChunkObjects) {
    auto& object = SceneObject::Create("Terrain");
    auto& terrain = object.AddComponent<Terrain>();
    terrain.RebuildMesh();
    EXPECT_EQ(object.childCount(), 0u);  // no data, nothing drawn
    terrain.terrainData = std::make_shared<TerrainData>();
    terrain.terrainData->SetHeightmapResolution(300);
    terrain.RebuildMesh();
    terrain.RebuildMesh();
    // Cut into a few chunks across, whatever the resolution, so the view can cull them.
    const size_t grid = Terrain::ChunksAcross * Terrain::ChunksAcross;
    EXPECT_EQ(terrain.ChunkCount(), grid);
    ASSERT_EQ(object.childCount(), grid);
    EXPECT_NE(object.GetChild(0)->GetComponent<MeshFilter>()->mesh, nullptr);
    EXPECT_EQ(object.GetChild(0)->GetComponent<MeshRenderer>()->shadowCastingMode, ShadowCastingMode::On);
    terrain.castShadows = false;
    terrain.RebuildMesh(4);
    EXPECT_EQ(terrain.ChunkCount(), grid);
    EXPECT_EQ(object.GetChild(0)->GetComponent<MeshRenderer>()->shadowCastingMode, ShadowCastingMode::Off);
    // A small terrain keeps chunks of at least ChunkCells cells: 19 cells make 3 x 3 of 8.
    terrain.terrainData->SetHeightmapResolution(20);
    terrain.RebuildMesh();
    EXPECT_EQ(terrain.ChunkCount(), 9u);
}

}  // namespace

TEST(TerrainMesh, NormalizedUvsRunOverTheWholeTerrain) {
    TerrainData data;
    data.size = {100, 20, 50};
    data.SetHeightmapResolution(3);
    const auto tiled = TerrainMesh::Build(data);
    const auto normalized = TerrainMesh::Build(data, 1, Mesh::MaxVertices16, TerrainMesh::Uvs::Normalized);
    // Vertex 8 is the far corner. Tiled coordinates repeat every 15 units here, so 100 units give
    // about 6.67 repeats, while normalized ones end at 1 whatever the size.
    EXPECT_EQ(tiled[0]->UVs(0)[8], glm::vec2(100.0f / 15, 50.0f / 15));
    EXPECT_EQ(normalized[0]->UVs(0)[8], glm::vec2(1, 1));
    EXPECT_EQ(normalized[0]->UVs(0)[5], glm::vec2(1, 0.5f));
}
