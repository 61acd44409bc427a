// The checkpoint's vegetation painted by the shipped rules over a terrain laid out as the
// checkpoint's (an auto layer and grass, dirt and rock slots): nothing near the roads, one grass
// per cell elsewhere, trees only well away from the roads.
#include "game/Scenes/CheckpointVegetation.h"

#include <gtest/gtest.h>

#include "engine/Render/Texture2D.h"
#include "engine/Scene/World.h"
#include "engine/Terrain/Terrain.h"
#include "game/Scenes/CheckpointTerrain.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoDetailsAutoPainter.h"
#include "pelmo/PelmoFoliageDefinition.h"
#include "pelmo/PelmoTerrainTool.h"

namespace {

using namespace Korvane::Pelmo;

constexpr int Cells = 128;

class CheckpointVegetationPaint : public testing::Test {
protected:
    CheckpointVegetationPaint() {
        auto data = std::make_shared<engine::TerrainData>();
        data->size = {CheckpointTerrain::Size, CheckpointTerrain::HillHeight, CheckpointTerrain::Size};
        data->SetHeightmapResolution(65);
        for (int i = 0; i < 4; ++i) {
            auto layer = std::make_shared<engine::TerrainLayer>();
            layer->diffuseTexture = std::make_shared<engine::Texture2D>(1, 1);
            data->terrainLayers.push_back(layer);
        }
        data->SetAlphamapResolution(64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool road = CheckpointTerrain::ClearanceAt(World(x / 64.0f, y / 64.0f)) < 1;
                data->SetAlphamap(x, y, 0, 0);
                data->SetAlphamap(x, y, road ? 2 : 1, 1);
            }
        data->SetDetailResolution(Cells, Cells, 0);
        object.AddComponent<engine::Terrain>().terrainData = data;
        auto& tool = object.AddComponent<PelmoTerrainTool>();
        for (int i = 1; i < 4; ++i) {
            auto slot = std::make_shared<PelmoTerrainLayer>(data->terrainLayers[static_cast<size_t>(i)]);
            slot->UseAuto = false;
            tool.LayerSlots.emplace_back(slot);
        }
        foliage = &object.AddComponent<PelmoBatchedFoliage>();
        for (const char* name : {"Meadow grass", "Dry grass", "Clover", "Pine", "Birch"}) {
            FoliageType type;
            type.Definition = std::make_shared<PelmoFoliageDefinition>();
            type.Definition->name = name;
            foliage->Types.push_back(type);
        }
        foliage->RecreateDataArrays(false);
    }
    static glm::vec2 World(float u, float v) { return (glm::vec2(u, v) - 0.5f) * CheckpointTerrain::Size; }
    bool Allows(int x, int y, int type) const {
        return foliage->DataHolder->Allows(PelmoBatchedFoliage_TypeDataHolder::CellIndex(x, y, Cells), type);
    }

    engine::World::BuildScope build;
    engine::SceneObject& object = engine::SceneObject::Create("Terrain");
    PelmoBatchedFoliage* foliage = nullptr;
};

TEST_F(CheckpointVegetationPaint, KeepsTheRoadsBareAndTreesOffTheVerges) {
    ASSERT_TRUE(CheckpointVegetation::Paint(object));
    int grassCells = 0, openCells = 0, treeCells = 0, farCells = 0;
    for (int y = 0; y < Cells; ++y)
        for (int x = 0; x < Cells; ++x) {
            const float clearance = CheckpointTerrain::ClearanceAt(World((x + 0.5f) / Cells, (y + 0.5f) / Cells));
            const int grasses = Allows(x, y, 0) + Allows(x, y, 1) + Allows(x, y, 2);
            const bool tree = Allows(x, y, 3) || Allows(x, y, 4);
            if (clearance < 2) {
                ASSERT_EQ(grasses + tree, 0) << x << "," << y;
                continue;
            }
            ASSERT_LE(grasses, 2) << x << "," << y;  // one kind, two where patches meet
            if (clearance < CheckpointVegetation::TreeClearance - 2) {
                ASSERT_FALSE(tree) << x << "," << y;
            }
            ++openCells;
            grassCells += grasses > 0;
            if (clearance > CheckpointVegetation::TreeClearance + 2) {
                ++farCells;
                treeCells += tree;
            }
        }
    EXPECT_GT(grassCells, openCells * 8 / 10);
    EXPECT_GT(treeCells, farCells * 6 / 10);
    for (int kind = 0; kind < 5; ++kind) {
        int cells = 0;
        for (int y = 0; y < Cells; ++y)
            for (int x = 0; x < Cells; ++x) cells += Allows(x, y, kind);
        EXPECT_GT(cells, 100) << foliage->GetTypeName(kind);
    }
    const auto* painter = object.GetComponent<PelmoDetailsAutoPainter>();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->Layers.size(), 5u);
}

TEST_F(CheckpointVegetationPaint, WithoutTheTerrainToolTheGroundStaysBare) {
    auto& bare = engine::SceneObject::Create("Bare");
    bare.AddComponent<engine::Terrain>().terrainData = object.GetComponent<engine::Terrain>()->terrainData;
    EXPECT_FALSE(CheckpointVegetation::Paint(bare));
}

}  // namespace
