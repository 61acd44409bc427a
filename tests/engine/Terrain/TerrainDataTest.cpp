// Terrain data: interpolated heights and normals, the detail and splat maps, and what a terrain
// answers outside its maps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Terrain/Terrain.h"
#include "engine/Terrain/TerrainData.h"

using engine::TerrainData;
using engine::TerrainLayer;
using engine::Texture2D;

namespace {

// A 3x3 height map rising along x: 0, 0.5, 1 of a 100-unit range over 200 x 200 units.
TerrainData Ramp() {
    TerrainData data;
    data.size = {200, 100, 200};
    // The resolution comes before the heights because a write outside the map is dropped, so
    // heights set on a map that has no samples yet would be lost.
    data.SetHeightmapResolution(3);
    // Stored heights are fractions of size.y: column 1 holds 0.5, which reads back as 50 units.
    // Rows are alike, so the ground rises along x only.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) data.SetHeight(x, y, 0.5f * static_cast<float>(x));
    return data;
}

TEST(TerrainData, HeightsInterpolateBilinearlyAndClampOutside) {
    TerrainData data = Ramp();
    struct Case {
        // u and v run from 0 to 1 over the whole map. With three samples, u = 0.25 lies halfway
        // between columns 0 and 1, so the fraction is 0.25 and the height 25; v makes no
        // difference on this ramp. The u values -3 and 7 read the nearest edge.
        float u, v, height;
    } cases[] = {{0, 0, 0}, {0.25f, 0.7f, 25}, {0.5f, 0.5f, 50}, {1, 1, 100}, {-3, 0.5f, 0}, {7, 0.5f, 100}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(data.GetInterpolatedHeight(c.u, c.v), c.height) << c.u << "," << c.v;
    // NaN slips through ordinary less-than and greater-than clamps, so it is checked on its own:
    // it has to give a height, not an invalid index.
    EXPECT_FLOAT_EQ(data.GetInterpolatedHeight(std::numeric_limits<float>::quiet_NaN(), 0), 0.0f);
    data.SetHeight(0, 0, 2.0f);  // clamped to the top of the range
    EXPECT_FLOAT_EQ(data.GetHeight(0, 0), 1.0f);
    data.SetHeight(5, 5, 0.3f);  // outside: nothing
    EXPECT_FLOAT_EQ(data.GetHeight(2, 2), 1.0f);
}

TEST(TerrainData, NormalsFollowTheSlope) {
    TerrainData data = Ramp();
    glm::vec3 n = data.GetInterpolatedNormal(0.5f, 0.5f);
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    // 100 units of rise over 200 of run: a 26.57 degree slope facing -x.
    EXPECT_LT(n.x, 0.0f);
    // Heights do not change from row to row, so the normal has no tilt along z.
    EXPECT_NEAR(n.z, 0.0f, 1e-6f);
    // The angle is atan(100 / 200), about 26.565 degrees.
    EXPECT_NEAR(data.GetSteepness(0.5f, 0.5f), 26.565f, 0.01f);
    TerrainData flat;
    flat.SetHeightmapResolution(5);
    EXPECT_EQ(flat.GetInterpolatedNormal(0.3f, 0.3f), glm::vec3(0, 1, 0));
    EXPECT_EQ(TerrainData().GetInterpolatedNormal(0.5f, 0.5f), glm::vec3(0, 1, 0));  // no map at all
}

TEST(TerrainData, DetailRectanglesReadAndWriteOnlyInsideTheMap) {
    TerrainData data;
    data.SetDetailResolution(4, 3, 2);
    // Counts are given row by row for columns 2 to 4 of rows 1 and 2. Column 4 does not exist in a
    // map four wide, so 3 and 6 are dropped while 1, 2, 4 and 5 are kept in their places.
    data.SetDetailLayer(2, 1, 3, 2, 1, {1, 2, 3, 4, 5, 6});  // the last column falls off the map
    EXPECT_EQ(data.GetDetailLayer(0, 0, 4, 3, 1), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 4, 5}));
    // A read keeps the size asked for: (3, 2) holds 5, and (4, 2) lies outside and reads as 0.
    EXPECT_EQ(data.GetDetailLayer(3, 2, 2, 1, 1), (std::vector<int>{5, 0}));
    EXPECT_EQ(data.GetDetailLayer(0, 0, 2, 1, 7), (std::vector<int>{0, 0}));  // no such layer
    // A 2 x 2 rectangle needs four counts. The write is refused as a whole, so even the first cell
    // stays 0.
    data.SetDetailLayer(0, 0, 2, 2, 0, {1});  // too few counts: nothing
    EXPECT_EQ(data.GetDetailLayer(0, 0, 1, 1, 0), (std::vector<int>{0}));
}

TEST(TerrainData, SplatWeightsStartOnTheFirstLayerAndNormalize) {
    TerrainData data;
    // The layer list is filled first, since SetAlphamapResolution sizes the weights by it.
    data.terrainLayers.resize(3);
    data.SetAlphamapResolution(2);
    EXPECT_EQ(data.alphamapLayers(), 3);
    EXPECT_FLOAT_EQ(data.GetAlphamap(1, 1, 0), 1.0f);
    data.SetAlphamap(1, 1, 2, 1.0f);
    // The weights are now 1, 0 and 1. Dividing each by their sum of 2 gives 0.5, 0 and 0.5.
    data.NormalizeAlphamap(1, 1);
    EXPECT_FLOAT_EQ(data.GetAlphamap(1, 1, 0), 0.5f);
    EXPECT_FLOAT_EQ(data.GetAlphamap(1, 1, 2), 0.5f);
    data.SetAlphamap(0, 0, 0, 0.0f);
    data.NormalizeAlphamap(0, 0);  // all zero: back to the first layer, no division by zero
    EXPECT_FLOAT_EQ(data.GetAlphamap(0, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(data.GetAlphamap(5, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(data.GetAlphamap(0, 0, 3), 0.0f);
}

TEST(Terrain, SamplesTheGroundUnderAWorldPosition) {
    auto& object = engine::SceneObject::Create("Terrain");
    // The position is the terrain's low corner. With a size of 200 x 200, the world origin falls
    // on the middle of the map.
    object.transform().localPosition = {-100, 5, -100};
    auto& terrain = object.AddComponent<engine::Terrain>();
    EXPECT_FLOAT_EQ(terrain.SampleHeight({0, 0, 0}), 0.0f);  // no data yet
    terrain.terrainData = std::make_shared<TerrainData>(Ramp());
    // The y passed in plays no part, and the result is 50 rather than 55: the height is measured
    // from the terrain's own base.
    EXPECT_FLOAT_EQ(terrain.SampleHeight({0, 40, 0}), 50.0f);
    EXPECT_EQ(terrain.WorldToNormalized({100, 0, -100}), glm::vec2(1, 0));
}

}  // namespace

TEST(TerrainData, SplatTexturesCarryFourLayersEachAndFollowARefresh) {
    TerrainData data;
    data.terrainLayers.resize(5);
    data.SetAlphamapResolution(3);
    data.SetAlphamap(2, 1, 0, 0.0f);
    data.SetAlphamap(2, 1, 3, 0.5f);
    data.SetAlphamap(2, 1, 4, 0.25f);
    // Four layers share a texture, one per channel, so five layers need two.
    ASSERT_EQ(data.alphamapTextureCount(), 2);
    auto first = data.GetAlphamapTexture(0), second = data.GetAlphamapTexture(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(data.GetAlphamapTexture(2), nullptr);
    EXPECT_EQ(data.GetAlphamapTexture(-1), nullptr);
    EXPECT_EQ(first, data.GetAlphamapTexture(0));  // kept, so a material can hold it
    EXPECT_EQ(first->Width(), 3);
    // Pixels are four bytes each, row by row: channel c of (2, 1) in a texture three wide is byte
    // (2 + 1 * 3) * 4 + c = 20 + c.
    const auto at = [](const Texture2D& t, int x, int y, int c) { return t.Pixels()[static_cast<size_t>((x + y * t.Width()) * 4 + c)]; };
    EXPECT_EQ(at(*first, 2, 1, 0), 0);
    // 0.5 * 255 is 127.5, stored as 128; the 0.25 of layer 4 becomes 64 in the first channel of
    // the second texture.
    EXPECT_EQ(at(*first, 2, 1, 3), 128);
    EXPECT_EQ(at(*first, 0, 0, 0), 255);
    EXPECT_EQ(at(*second, 2, 1, 0), 64);
    EXPECT_EQ(at(*second, 2, 1, 1), 0);  // no layer behind the channel
    const uint32_t version = first->Version();
    data.SetAlphamap(0, 0, 1, 1.0f);
    EXPECT_EQ(at(*first, 0, 0, 1), 0);  // until the refresh
    data.RefreshAlphamapTextures();
    EXPECT_EQ(at(*first, 0, 0, 1), 255);
    // The refresh rewrites the same texture object, so the changed version tells a holder of the
    // pointer that its pixels are new.
    EXPECT_NE(first->Version(), version);
}

TEST(TerrainData, ANewLayerListKeepsTheWeightsOfTheIndicesItKeeps) {
    TerrainData data;
    data.terrainLayers.resize(2);
    data.SetAlphamapResolution(2);
    data.SetAlphamap(1, 1, 0, 0.25f);
    data.SetAlphamap(1, 1, 1, 0.75f);
    auto layer = std::make_shared<TerrainLayer>();
    // A null entry still counts as a layer. The added index 2 starts at weight 0, so the picture
    // does not change until it is painted.
    data.SetTerrainLayers({nullptr, layer, layer});
    EXPECT_EQ(data.alphamapLayers(), 3);
    EXPECT_FLOAT_EQ(data.GetAlphamap(1, 1, 0), 0.25f);
    EXPECT_FLOAT_EQ(data.GetAlphamap(1, 1, 1), 0.75f);
    EXPECT_FLOAT_EQ(data.GetAlphamap(1, 1, 2), 0.0f);
    EXPECT_EQ(data.terrainLayers[1], layer);
    data.SetTerrainLayers({layer});
    EXPECT_EQ(data.alphamapLayers(), 1);
    // Dropping layers does not rescale what remains: 0.25 stays, although it is now the only
    // weight.
    EXPECT_FLOAT_EQ(data.GetAlphamap(1, 1, 0), 0.25f);
    EXPECT_EQ(data.alphamapTextureCount(), 1);
    TerrainData blank;  // no splat map yet: only the list
    blank.SetTerrainLayers({layer, layer});
    EXPECT_EQ(blank.terrainLayers.size(), 2u);
    EXPECT_EQ(blank.alphamapLayers(), 0);
}
