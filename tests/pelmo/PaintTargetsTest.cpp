// Paint targets and the tree painter on a small terrain: apply order, kept cells, index checks,
// tree replacement and repeatable trees, and the names of the pick lists.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "FoliageFixture.h"
#include "engine/Render/Gradient.h"
#include "engine/Render/Texture2D.h"
#include "pelmo/LatticeNoise.h"
#include "pelmo/PelmoEditorSettings.h"
#include "pelmo/PelmoMultiPaintLayer.h"
#include "pelmo/TreePainter.h"

using namespace FoliageFixture;
using Layer = Korvane::Pelmo::PelmoMultiPaintLayer;
using Kind = Layer::LayerType;

namespace {

// 16 x 16 detail cells with 3 detail layers, 2 tree prototypes and 4 foliage types.
class PaintTargets : public testing::Test {
protected:
    // Runs after the members below are bound, so both references are usable here. The masks are
    // zeroed after the arrays are recreated, so each test starts with no foliage type allowed in
    // any cell.
    PaintTargets() {
        data.SetDetailResolution(16, 16, 3);
        data.treePrototypes.resize(2);
        foliage.RecreateDataArrays(false);
        for (int64_t& mask : foliage.DataHolder->Data) mask = 0;
    }
    static Layer Target(Kind kind, int index, Layer::Grid grid) {
        Layer layer;
        layer.Type = kind;
        layer.DetailIndex = index;
        layer.Data = std::move(grid);
        return layer;
    }
    // The mask starts at -1, all bits set, so a result of 0 shows that ApplyLayers resets it and
    // does not merely add bits. The targets stay the caller's and are passed as pointers because
    // applying can write into their grids.
    int64_t Apply(std::vector<Layer*> layers, int x = 0, int y = 0, int seed = 1) {
        int64_t mask = -1;
        Layer::ApplyLayers(layers, x, y, scene.terrain, seed, mask);
        return mask;
    }
    std::vector<int> Detail(int layer, int x, int y, int w, int h) const { return data.GetDetailLayer(x, y, w, h, layer); }

    // Must stay declared before the two references below: members are initialised in declaration
    // order, and both bind to objects reached through the scene.
    Scene scene{16, 16, 2,
                {Definition("Fern", PatchType::DynamicPatch, 3), Definition("Rock", PatchType::StaticPatch, 2),
                 Definition("Moss", PatchType::DynamicPatch, 3), Definition("Reed", PatchType::DynamicPatch, 3)},
                false};
    engine::TerrainData& data = *scene.terrain.terrainData;
    PelmoBatchedFoliage& foliage = *scene.foliage;
};

// The grid is indexed row first, so a width of 3 and a height of 2 give two rows of three.
TEST_F(PaintTargets, InitDataFillsRowsOfColumnsWithKeep) {
    Layer layer;
    layer.InitData(3, 2);
    EXPECT_EQ(layer.Data, (Layer::Grid{{-1, -1, -1}, {-1, -1, -1}}));
}

TEST_F(PaintTargets, DetailCellsKeepAtMinusOneAndTheLaterTargetOfTheSameIndexWins) {
    // The 7s are the old terrain content. None may survive, since the first target covers all four
    // cells.
    data.SetDetailLayer(2, 3, 2, 2, 1, {7, 7, 7, 7});
    Layer first = Target(Kind::BuiltInDetail, 1, {{1, 1}, {1, 1}});
    // Applied after the first target, its -1 cells keep the 1s written there, not the terrain's
    // 7s, while 0 and 5 are written: {1, 0, 5, 1}.
    Layer second = Target(Kind::BuiltInDetail, 1, {{-1, 0}, {5, -1}});
    Layer other = Target(Kind::BuiltInDetail, 2, {{4, 4}, {4, 4}});
    // Two targets are the same when type and index agree; their grids differ here.
    EXPECT_TRUE(first.IsSameAs(second));
    EXPECT_FALSE(first.IsSameAs(other));
    // The result is 0 because no batched foliage target took part.
    EXPECT_EQ(Apply({&first, &other, &second}, 2, 3), 0);
    EXPECT_EQ(Detail(1, 2, 3, 2, 2), (std::vector<int>{1, 0, 5, 1}));
    EXPECT_EQ(second.Data, (Layer::Grid{{1, 0}, {5, 1}}));  // the kept values are written into the grid
    EXPECT_EQ(Detail(2, 2, 3, 2, 2), (std::vector<int>{4, 4, 4, 4}));
    // Cell (0, 0) lies outside the painted square, which covers columns 2 to 3 and rows 3 to 4.
    EXPECT_EQ(Detail(1, 0, 0, 1, 1), (std::vector<int>{0}));
}

TEST_F(PaintTargets, TargetsOutOfRangeAreSkippedAndOnlyWrittenFoliageTypesAreMasked) {
    struct Case {
        Kind kind;
        int index;
        int64_t mask;
    };
    // The valid indices are 0 to 3 for foliage, 0 to 2 for details and 0 to 1 for trees. Type bits
    // wrap at 64, so without a range check index 70 would set bit 6 of the mask.
    const Case cases[] = {{Kind::BatchedFoliage, 70, 0}, {Kind::BatchedFoliage, 3, int64_t{1} << 3},
                          {Kind::BatchedFoliage, -1, 0}, {Kind::BuiltInDetail, 3, 0},
                          {Kind::BuiltInDetail, -2, 0},  {Kind::BuiltInTree, 2, 0},
                          {Kind::BuiltInTree, -1, 0}};
    for (const Case& c : cases) {
        Layer layer = Target(c.kind, c.index, {{1, 1}, {1, 1}});
        EXPECT_EQ(Apply({&layer}), c.mask) << static_cast<int>(c.kind) << " " << c.index;
    }
    // The 2 x 2 grid applied at the origin covers columns and rows 0 and 1, so (1, 1) is written
    // and (2, 1) is its untouched neighbour.
    EXPECT_TRUE(foliage.DataHolder->Allows(PelmoBatchedFoliage_TypeDataHolder::CellIndex(1, 1, 16), 3));
    EXPECT_FALSE(foliage.DataHolder->Allows(PelmoBatchedFoliage_TypeDataHolder::CellIndex(2, 1, 16), 3));
    EXPECT_TRUE(data.treeInstances.empty());
    // An unknown target type throws, unlike an index out of range, which is skipped.
    Layer unknown = Target(static_cast<Kind>(7), 0, {{1}});
    EXPECT_THROW(Apply({&unknown}), std::out_of_range);
}

TEST_F(PaintTargets, TreesReplaceOnlyTheirPrototypeOnPaintedCells) {
    // Tree positions are fractions of the terrain: 1.5 / 16 is the middle of column 1, and 0.5 /
    // 16 the middle of row 0.
    engine::TreeInstance kept;  // same prototype, on a cell left at -1
    kept.position = {1.5f / 16, 0, 0.5f / 16};
    engine::TreeInstance replaced = kept;  // same prototype, painted cell
    replaced.position = {0.5f / 16, 0, 0.5f / 16};
    engine::TreeInstance otherKind = replaced;
    otherKind.prototypeIndex = 1;
    engine::TreeInstance outside = replaced;
    // 0.5 * 16 = 8, so this tree stands in cell (8, 8), beyond the 2 x 2 grid.
    outside.position = {0.5f, 0, 0.5f};
    data.treeInstances = {kept, replaced, otherKind, outside};
    // Cell (0, 0) holds 0, which removes the tree there and plants none. Column 1 of row 0 is kept
    // by its -1. Column 0 of row 1 holds 5, which plants a single tree, not five.
    Layer layer = Target(Kind::BuiltInTree, 0, {{0, -1}, {5, 0}});
    Apply({&layer});
    ASSERT_EQ(data.treeInstances.size(), 4u);  // kept, otherKind, outside and one new tree
    // Surviving trees keep their order, and the new one is appended after them.
    EXPECT_EQ(data.treeInstances[0].position, kept.position);
    EXPECT_EQ(data.treeInstances[1].prototypeIndex, 1);
    EXPECT_EQ(data.treeInstances[2].position, outside.position);
    const engine::TreeInstance& spawned = data.treeInstances[3];
    EXPECT_EQ(spawned.prototypeIndex, 0);
    EXPECT_FLOAT_EQ(spawned.position.x, 0);  // row 1, column 0: the cell's lower corner
    EXPECT_FLOAT_EQ(spawned.position.z, 1.0f / 16);
    EXPECT_FLOAT_EQ(spawned.widthScale, 1);  // {1, 1} ranges whatever the noise
    EXPECT_FLOAT_EQ(spawned.heightScale, 1);
    EXPECT_EQ(spawned.lightmapColor, engine::Color::White());
}

TEST_F(PaintTargets, TreeNoiseFollowsTheSeedAndRepeats) {
    TreePainter painter(scene.terrain);
    painter.ScaleVariation = {1, 2};
    painter.HeightVariation = {0.5f, 1.5f};
    painter.ColorVariation.keys = {{0, {0, 0, 0, 1}}, {1, {1, 0.5f, 0, 1}}};
    painter.SpawnTrees(0, 0, 1, {{1}}, -564);  // the turn noise then has seed 0
    ASSERT_EQ(data.treeInstances.size(), 1u);
    const engine::TreeInstance tree = data.treeInstances[0];
    // The turn is the noise in -1..1 times a full circle: -0.28179097 * 2 * pi = -1.7705.
    EXPECT_NEAR(tree.rotation, -1.7705f, 1e-3f);
    // The width comes from the 0..1 noise within the range {1, 2}: 1 + 0.3591 = 1.3591.
    EXPECT_NEAR(tree.widthScale, 1.3591f, 1e-3f);
    // The colour uses its own seed offset, so it varies independently of the turn.
    const float c = Korvane::Pelmo::LatticeNoise(-564 - 4357).GetValue01(0, 0);
    // The gradient runs from black to (1, 0.5, 0), so at c it gives (c, 0.5c, 0). The channels are
    // cut down to whole bytes, not rounded, and the expected value must do the same to match
    // exactly.
    EXPECT_EQ(tree.color, engine::Color::FromBytes(static_cast<uint8_t>(static_cast<int>(c * 255)),
                                                   static_cast<uint8_t>(static_cast<int>(c * 0.5f * 255)), 0, 255));

    // Four of the six cells are above zero, hence four trees; the 2 again plants just one.
    Layer layer = Target(Kind::BuiltInTree, 1, {{1, 1, 0}, {0, 2, 1}});
    layer.TreeScaleVariation = {0.5f, 2};
    layer.TreeHeightVariation = {0.5f, 1.5f};
    auto paint = [&] {
        data.treeInstances.clear();
        // Each run paints from a fresh copy, since applying can change the grid, and the list is
        // cleared so only new trees are compared.
        Layer copy = layer;
        Apply({&copy}, 4, 5, 99);
        return data.treeInstances;
    };
    const auto once = paint(), again = paint();
    ASSERT_EQ(once.size(), 4u);
    for (size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(once[i].position, again[i].position);
        EXPECT_EQ(once[i].rotation, again[i].rotation);
        EXPECT_EQ(once[i].color, again[i].color);
        EXPECT_EQ(once[i].heightScale, again[i].heightScale);
    }
    // The noise also depends on the cell, so neighbouring trees do not share a turn.
    EXPECT_NE(once[0].rotation, once[1].rotation);
}

TEST_F(PaintTargets, PickListsNameEachPrototypeOrFallBackToItsNumber) {
    // The names come from three sources: a detail with a prefab takes the prefab's name, one with
    // a texture takes the texture's name, and one with neither gets its number.
    data.detailPrototypes[0].prototype = engine::Template("Fern tuft", [](engine::SceneObject* p) -> engine::SceneObject& {
        return engine::SceneObject::Create("Fern tuft", p);
    });
    data.detailPrototypes[1].prototypeTexture = std::make_shared<engine::Texture2D>(1, 1);
    data.detailPrototypes[1].prototypeTextureName = "Daisy";
    EXPECT_EQ(Layer::GetLayerNames(Kind::BuiltInDetail, scene.terrain), (std::vector<std::string>{"Fern tuft", "Daisy", "detail #2"}));
    EXPECT_EQ(Layer::GetLayerNames(Kind::BuiltInTree, scene.terrain), (std::vector<std::string>{"tree #0", "tree #1"}));
    EXPECT_EQ(Layer::GetLayerNames(Kind::BatchedFoliage, scene.terrain), (std::vector<std::string>{"Fern(#0)", "Rock(#1)", "Moss(#2)", "Reed(#3)"}));
    // Without a foliage component the list is empty; nothing is thrown.
    EXPECT_TRUE(Layer::GetFoliageLayerNames(nullptr).empty());

    struct Case {
        Kind kind;
        int index;
        std::string name;
    };
    // With four foliage types, index 4 is the first one past the end.
    const Case cases[] = {{Kind::BuiltInDetail, 2, "detail #2"}, {Kind::BatchedFoliage, 3, "Reed(#3)"},
                          {Kind::BatchedFoliage, 4, "<invalid>"}, {Kind::BuiltInTree, -1, "<invalid>"}};
    for (const Case& c : cases) EXPECT_EQ(Target(c.kind, c.index, {}).GetLayerName(scene.terrain), c.name) << c.name;
    EXPECT_THROW((void)Target(static_cast<Kind>(5), 0, {}).GetLayerName(scene.terrain), std::out_of_range);
}

TEST(Gradient, BlendsBetweenKeysAndHoldsTheEnds) {
    engine::Gradient g;
    // A gradient without keys is white at every position asked for here.
    EXPECT_EQ(g.Evaluate(0.5f), engine::Color::White());
    g.keys = {{0.2f, {0, 0, 0, 1}}, {0.6f, {1, 0.5f, 0, 0}}};
    EXPECT_EQ(g.Evaluate(0), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(1), (engine::Color{1, 0.5f, 0, 0}));
    // (0.4 - 0.2) / (0.6 - 0.2) = 0.5, so red rises from 0 to 0.5 while alpha falls from 1 to 0.5.
    const engine::Color mid = g.Evaluate(0.4f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    // NaN fails every ordered comparison, yet it must still end at a key, here the first.
    EXPECT_EQ(g.Evaluate(std::nanf("")), (engine::Color{0, 0, 0, 1}));
}

TEST(PelmoEditorSettings, ExistsOnceMadeAndLoaded) {
    // Asking must not create the instance. This holds only while nothing earlier in the same
    // process has called Instance().
    EXPECT_FALSE(PelmoEditorSettings::HasInstance());
    PelmoEditorSettings& settings = PelmoEditorSettings::Instance();
    EXPECT_TRUE(PelmoEditorSettings::HasInstance());
    EXPECT_EQ(&settings, &PelmoEditorSettings::Instance());
}

}  // namespace
