// Terrain layer settings: taking a terrain layer over, and finding it among the terrain's layers.
#include <gtest/gtest.h>

#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Terrain/TerrainData.h"
#include "pelmo/PelmoTerrainLayer.h"
#include "pelmo/PelmoTerrainTool.h"

using Korvane::Pelmo::PelmoTerrainLayer;
using Korvane::Pelmo::PelmoTerrainTool;

namespace {

// Each call makes new texture objects, so layers from two calls can be told apart by pointer. The
// specular colour is set so that the copy can be checked.
std::shared_ptr<engine::TerrainLayer> LayerWithTextures() {
    auto layer = std::make_shared<engine::TerrainLayer>();
    layer->diffuseTexture = std::make_shared<engine::Texture2D>(2, 2);
    layer->normalMapTexture = std::make_shared<engine::Texture2D>(2, 2);
    layer->maskMapTexture = std::make_shared<engine::Texture2D>(2, 2);
    layer->specular = engine::Color{0.2f, 0.3f, 0.4f, 1};
    return layer;
}

TEST(PelmoTerrainLayer, SetTerrainLayerTakesTheTexturesAndResetsTheRest) {
    auto terrainLayer = LayerWithTextures();
    PelmoTerrainLayer layer;
    // These settings are changed first so that the call has something to reset; otherwise the
    // checks on them could pass without any reset.
    layer.Name = "Old";
    layer.Scale = 3;
    layer.UseAuto = false;
    layer.Angle = {1, 2, 3};
    layer.noDetailOnLayer = true;
    layer.SetTerrainLayer(terrainLayer);
    EXPECT_EQ(layer.terrainLayer, terrainLayer);
    EXPECT_EQ(layer.ColorTexture, terrainLayer->diffuseTexture);
    EXPECT_EQ(layer.NormalsTexture, terrainLayer->normalMapTexture);
    EXPECT_EQ(layer.SMOTexture, terrainLayer->maskMapTexture);
    EXPECT_EQ(layer.Specular, terrainLayer->specular);
    // The name is emptied too, so a caller who wants to keep one must set it after this call.
    EXPECT_EQ(layer.Name, "");
    EXPECT_FALSE(layer.noDetailOnLayer);
    EXPECT_EQ(layer.Scale, 15);
    EXPECT_EQ(layer.ScaleFar, 2);
    EXPECT_EQ(layer.ScaleMixStart, 30);
    EXPECT_EQ(layer.ScaleMixEnd, 300);
    EXPECT_TRUE(layer.UseAuto);
    EXPECT_EQ(layer.Angle.From, -30);
    EXPECT_EQ(layer.Angle.To, 120);
    EXPECT_EQ(layer.Height.From, -1);
    EXPECT_EQ(layer.Height.To, 600);
    EXPECT_FLOAT_EQ(layer.TextureBleed, 0.1f);
    EXPECT_FLOAT_EQ(layer.DisplacementScale, 0.1f);
    // The constructor takes the textures over in the same way as the setter.
    EXPECT_EQ(PelmoTerrainLayer(terrainLayer).ColorTexture, terrainLayer->diffuseTexture);
}

TEST(PelmoTerrainTool, FindsALayerByItsColourTextureObject) {
    engine::TerrainData data;
    auto first = LayerWithTextures(), second = LayerWithTextures();
    // The empty entry in the middle has to be passed over yet still counted, which puts the second
    // layer at index 2.
    data.terrainLayers = {first, nullptr, second};
    EXPECT_EQ(PelmoTerrainTool::GetPelmoLayerIndex(PelmoTerrainLayer(second), data), 2);
    EXPECT_EQ(PelmoTerrainTool::GetPelmoLayerIndex(PelmoTerrainLayer(first), data), 0);
    // The new layer has textures of the same size, but the search compares texture objects, so it
    // finds nothing and returns -1.
    PelmoTerrainLayer copy(LayerWithTextures());  // an equal texture is not the same texture
    EXPECT_EQ(PelmoTerrainTool::GetPelmoLayerIndex(copy, data), -1);
}

TEST(PelmoTerrainTool, GrayTextureIsOneSharedGreyTexel) {
    auto gray = PelmoTerrainTool::GetGrayTexture();
    ASSERT_NE(gray, nullptr);
    // Both calls return the same object, so callers must not draw on it.
    EXPECT_EQ(gray, PelmoTerrainTool::GetGrayTexture());
    EXPECT_EQ(gray->Width(), 1);
    const engine::Color c = gray->GetPixel(0, 0);
    // An eight-bit channel comes no closer to 0.5 than 127/255 or 128/255, about 0.002 away, which
    // the tolerance lets through.
    EXPECT_NEAR(c.r, 0.5f, 0.003f);
    EXPECT_NEAR(c.g, 0.5f, 0.003f);
    EXPECT_EQ(c.a, 1.0f);
}

TEST(PelmoTerrainTool, GetLayerSlotIsNullOutsideTheSlots) {
    auto& tool = engine::SceneObject::Create("Terrain").AddComponent<PelmoTerrainTool>();
    tool.LayerSlots.resize(2);
    // The result points into the vector itself, so it becomes invalid once LayerSlots reallocates.
    EXPECT_EQ(tool.GetLayerSlot(1), &tool.LayerSlots[1]);
    // With two slots, 2 is the first index past the end; the signed index must also be checked
    // from below.
    EXPECT_EQ(tool.GetLayerSlot(2), nullptr);
    EXPECT_EQ(tool.GetLayerSlot(-1), nullptr);
}

}  // namespace
