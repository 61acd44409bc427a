// The checkpoint ground: the terrain tool draws grass, dirt and rock from the shipped layers.
#include "game/Scenes/CheckpointGroundLayers.h"

#include <gtest/gtest.h>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Render/Material.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Terrain/Terrain.h"
#include "game/Scenes/CheckpointTerrain.h"
#include "pelmo/PelmoTerrainLayer.h"
#include "pelmo/PelmoTerrainTool.h"

using Korvane::Pelmo::PelmoTerrainTool;

namespace {

TEST(CheckpointGroundLayers, TheFirstFrameGivesTheGroundItsLayeredMaterial) {
    engine::HeadlessBackend backend;
    auto& ground = CheckpointTerrain::Build(nullptr);
    // The material is checked only after a frame has run, since the tool, not this test, puts it
    // on the terrain.
    engine::Frame::Run(backend);
    auto* terrain = ground.GetComponent<engine::Terrain>();
    auto* tool = ground.GetComponent<PelmoTerrainTool>();
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(terrain->materialTemplate, nullptr);
    EXPECT_TRUE(terrain->customMaterial);
    EXPECT_EQ(terrain->materialTemplate->shader, engine::ShaderName::TerrainL3Additive);
    const auto& data = *terrain->terrainData;
    ASSERT_EQ(data.terrainLayers.size(), 4u);
    // The auto layer takes terrain slot 0, which pushes the three shipped layers up by one.
    EXPECT_EQ(data.terrainLayers[0], tool->AutoLayer);
    const auto& layers = CheckpointGroundLayers::Layers();
    // Layers()[0] is therefore terrain layer 1 and texture "_Splat1", and Layers()[2] is layer 3
    // and "_Splat3". A change to the order of the layers has to keep the two in step.
    for (int slot = 0; slot < 3; ++slot) {
        const auto& layer = *layers[static_cast<size_t>(slot)];
        ASSERT_NE(layer.ColorTexture, nullptr) << layer.Name;
        EXPECT_EQ(PelmoTerrainTool::GetPelmoLayerIndex(layer, data), slot + 1) << layer.Name;
        // Compares addresses, so the material must hold the layer's own texture object and not a
        // copy. The cast gives both sides the same pointer type.
        EXPECT_EQ(terrain->materialTemplate->GetTexture("_Splat" + std::to_string(slot + 1)).get(), static_cast<const engine::Texture*>(layer.ColorTexture.get()));
    }
    EXPECT_EQ(terrain->materialTemplate->GetTexture("_Control").get(), static_cast<const engine::Texture*>(terrain->terrainData->GetAlphamapTexture(0).get()));
}

TEST(CheckpointGroundLayers, GrassOnGentleGroundRockOnSteepSlopesDirtOnlyWherePainted) {
    const auto& layers = CheckpointGroundLayers::Layers();
    const auto& grass = *layers[CheckpointGroundLayers::Grass];
    const auto& rock = *layers[CheckpointGroundLayers::Rock];
    // Dirt takes no part in the automatic choice by slope, so it shows only where its weight is
    // painted.
    EXPECT_FALSE(layers[CheckpointGroundLayers::Dirt]->UseAuto);
    struct Slope {
        float degrees, grass, rock;
    };
    // Grass and rock weights add up to 1 at each sampled slope, so one fades in as the other fades
    // out: at 17 degrees each has half, and by 25 degrees rock has taken over.
    for (const Slope& s : {Slope{0, 1, 0}, Slope{10, 1, 0}, Slope{17, 0.5f, 0.5f}, Slope{25, 0, 1}, Slope{40, 0, 1}}) {
        EXPECT_FLOAT_EQ(grass.Angle.GetValue(s.degrees), s.grass) << s.degrees;
        EXPECT_FLOAT_EQ(rock.Angle.GetValue(s.degrees), s.rock) << s.degrees;
    }
}

TEST(CheckpointGroundLayers, TheRoadsVergesArePaintedDirtAndTheFieldsLeftToTheAutoLayer) {
    auto& ground = CheckpointTerrain::Build(nullptr);
    const auto& data = *ground.GetComponent<engine::Terrain>()->terrainData;
    const int dirt = CheckpointGroundLayers::TerrainLayerOf(CheckpointGroundLayers::Dirt);
    // Turns a world position (x, z) into the nearest weight-map texel. Dividing by the size and
    // adding 0.5 moves the centred ground to the range 0 to 1. Scaling by the last index, not the
    // resolution, keeps the far edge inside the map: with 513 texels, world 0 gives 0.5 * 512 =
    // 256 and the edge gives 512.
    const auto texel = [&](glm::vec2 world) {
        const int last = data.alphamapResolution() - 1;
        return glm::ivec2(glm::round((world / CheckpointTerrain::Size + 0.5f) * static_cast<float>(last)));
    };
    const glm::ivec2 yard = texel({12, 0}), field = texel({-60, 70});
    EXPECT_GT(data.GetAlphamap(yard.x, yard.y, dirt), 0.9f);
    EXPECT_LT(data.GetAlphamap(field.x, field.y, dirt), 0.01f);
    // Nearly full weight on the auto layer leaves the choice between grass and rock in the field
    // to the slope rules.
    EXPECT_GT(data.GetAlphamap(field.x, field.y, CheckpointGroundLayers::AutoLayer), 0.99f);
}

}  // namespace
