// The details auto-painter: rounding, the terrain sample, one rule at one cell, whole paintings
// over targets, exclusions, splat reads, the block cache and clearing.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "AutoPainterFixture.h"
#include "engine/Scene/World.h"
#include "pelmo/LatticeNoise.h"

using namespace AutoPainterFixture;
using Channel = Painter::TextureChannelType;

namespace {

TEST(AutoPainterRules, ProbRoundAddsOneWhenTheFractionExceedsTheRandomValue) {
    struct Case {
        float v, rnd;
        int expected;
    };
    // A fraction of 0.25 beats 0.2 and gives 3, but not 0.3, which gives 2. Whole numbers have a
    // fraction of 0, which exceeds none of the random values, so 3 stays 3 even at 0.0001.
    const Case cases[] = {{2.25f, 0.2f, 3}, {2.25f, 0.3f, 2}, {3, 0.0001f, 3}, {3, 0.5f, 3}, {3, 1, 3}, {0, 0.5f, 0}, {0.5f, 0.35910451f, 1}};
    for (const Case& c : cases) EXPECT_EQ(Painter::ProbRound(c.v, c.rnd), c.expected) << c.v << " " << c.rnd;
}

TEST(AutoPainterRules, GetChannelPicksAComponentOrTheDarkness) {
    const engine::Color color{0.2f, 0.3f, 0.1f, 0.9f};
    // Black is what the three colours leave of one: 1 - (0.2 + 0.3 + 0.1) = 0.4. Alpha takes no
    // part in it.
    const std::pair<Channel, float> cases[] = {{Channel::Red, 0.2f}, {Channel::Green, 0.3f}, {Channel::Blue, 0.1f}, {Channel::Alpha, 0.9f}, {Channel::Black, 0.4f}};
    for (const auto& [channel, value] : cases) EXPECT_FLOAT_EQ(Painter::GetChannel(color, channel), value) << static_cast<int>(channel);
    // A value outside the enumeration has to throw instead of picking some component.
    EXPECT_THROW(Painter::GetChannel(color, static_cast<Channel>(9)), std::out_of_range);
}

TEST(AutoPainterSample, TheAutoWeightGoesToTheMatchingSlotAndOnlyTheBleedBandKeepsWeight) {
    Scene scene;
    scene.Slot(0).UseAuto = true;  // a flat terrain at height 0 lies inside its default windows
    // The arguments are the weights of alphamap layers 0, 1 and 2. Layer 0 holds the automatic
    // share, and slots 0 and 1 sit on layers 1 and 2. Slot 0 therefore reaches 0.2 + 0.5 = 0.7
    // against 0.3 for slot 1; without the automatic share slot 1 would be ahead.
    scene.Splat(0.5f, 0.2f, 0.3f);
    const auto sample = scene.Sample();
    EXPECT_NEAR(sample.LayerWeights[0], 1, 1e-5f);
    EXPECT_NEAR(sample.LayerWeights[1], 0, 1e-5f);
    EXPECT_FLOAT_EQ(sample.SlopeAngle, 0);
    scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 10);
    float sum = 0;
    EXPECT_EQ(scene.painter->PaintSample(0, 0, 0, sample, sum), 10);
}

TEST(AutoPainterSample, ACellWithoutWeightStaysAtZeroWithoutNaN) {
    Scene scene;
    scene.Splat(0, 0, 0);
    // With no weight at all, normalizing would compute 0 / 0, and a bleed of zero is a second
    // possible divisor. The comparison with 0 below also fails for NaN, since NaN equals nothing.
    for (float bleed : {0.1f, 0.0f}) {
        scene.Slot(0).TextureBleed = scene.Slot(1).TextureBleed = bleed;
        const auto sample = scene.Sample();
        for (float w : sample.LayerWeights) EXPECT_EQ(w, 0) << bleed;
    }
}

TEST(AutoPainterSample, BilinearReadsHitWholeTexelsAndBlendWithThemselvesAtTheLastRowAndColumn) {
    Scene scene;
    scene.data.SetAlphamap(15, 15, 1, 0.8f);
    scene.data.SetAlphamap(4, 4, 1, 1);
    scene.data.SetAlphamap(5, 4, 1, 0.5f);
    scene.painter->UpdateMaps();
    scene.Refresh();
    struct Case {
        glm::vec2 pos;
        float value;
    };
    // Halfway between the texels 1 and 0.5 lies 0.75, and halfway between 1 and an unset 0 lies
    // 0.5. Past texel 15 the missing neighbour is replaced by the last texel itself, so (15.5,
    // 15.5) still reads 0.8, while (15.5, 14.5) mixes the rows 14 and 15 into (0 + 0.8) / 2 = 0.4.
    const Case cases[] = {{{4, 4}, 1}, {{5, 4}, 0.5f}, {{4.5f, 4}, 0.75f}, {{4, 4.5f}, 0.5f}, {{15, 15}, 0.8f}, {{15.5f, 15.5f}, 0.8f}, {{15.5f, 14.5f}, 0.4f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(scene.painter->SampleBilinearFromDivided(1, c.pos), c.value) << c.pos.x << " " << c.pos.y;
        EXPECT_FLOAT_EQ(scene.painter->SampleBilinear(1, c.pos), c.value) << c.pos.x << " " << c.pos.y;
    }
}

// Paints single cells from a handmade sample with full weight on slot 0, so the result depends on
// the rule, the cell and the running sum, not on the splat map. The painter reference is bound
// from scene and must stay declared after it.
class AutoPainterCell : public testing::Test {
protected:
    Scene scene;
    Painter& painter = *scene.painter;
    Painter::TerrainSample sample = [] {
        Painter::TerrainSample s;
        s.LayerWeights = {1, 0};
        return s;
    }();
};

TEST_F(AutoPainterCell, SeedZeroNoiseScalesTheWeightAndRoundsByTheLatticeValue) {
    painter.RandomSeed = 0;
    const float n = Korvane::Pelmo::LatticeNoise(0).GetValue(0, 0);
    EXPECT_FLOAT_EQ(n, -0.28179097f);
    // The density cancels the noise factor. With n = -0.2818 the weight is 1 + 0.5 * n = 0.8591,
    // and 2.5 / 0.8591 * 0.8591 gives back 2.5. The rounding threshold is the same lattice value
    // moved to the range 0 to 1: (1 - 0.28179097) / 2 = 0.35910451.
    Rule& rule = scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 2.5f / (1 + 0.5f * n));
    rule.RandomVariation = 0.5f;
    float sum = 0;
    EXPECT_EQ(painter.PaintSample(0, 0, 0, sample, sum), 3);  // 2.5, and 0.5 > 0.35910451
    // The sum collects the weight after the noise but before the density.
    EXPECT_NEAR(sum, 0.8591f, 1e-4f);
}

TEST_F(AutoPainterCell, DodgingTakesTheLeftoverAndAWeightBelowTheMinimumStillCounts) {
    scene.Add(Kind::BuiltInDetail, 0, {0.6f, 0}, 10);
    Rule& dodging = scene.Add(Kind::BuiltInDetail, 1, {0.8f, 0}, 10);
    dodging.DodgeUpperLayers = true;
    Rule& weak = scene.Add(Kind::BuiltInDetail, 1, {0.3f, 0}, 10);
    weak.MinWeight = 0.5f;
    Rule& invalid = scene.Add(Kind::BuiltInDetail, 7, {1, 0}, 10);
    invalid.DodgeUpperLayers = true;
    // One sum is passed through all four calls, so they have to run in rule order: each dodging
    // rule sees what the rules before it have used up.
    float sum = 0;
    EXPECT_EQ(painter.PaintSample(0, 0, 0, sample, sum), 6);
    // The dodging rule keeps only what its own weight has beyond the sum so far: 0.8 - 0.6 = 0.2,
    // which brings the sum to 0.8. Times 10 that is about 2, but float error can leave it just
    // below, and then the random value decides between 1 and 2.
    const int b = painter.PaintSample(1, 0, 0, sample, sum);
    EXPECT_NEAR(sum, 0.8f, 1e-6f);
    EXPECT_TRUE(b == 1 || b == 2) << b;  // weight 0.2
    // The weight 0.3 is under the minimum of 0.5, so nothing is painted, yet it still goes into
    // the sum: 0.8 + 0.3 = 1.1.
    EXPECT_EQ(painter.PaintSample(2, 0, 0, sample, sum), 0);
    EXPECT_NEAR(sum, 1.1f, 1e-6f);
    EXPECT_EQ(painter.PaintSample(3, 0, 0, sample, sum), 0);  // out of range: no part in dodging
    EXPECT_NEAR(sum, 1.1f, 1e-6f);
}

TEST_F(AutoPainterCell, AQuarterWeightGivesTwoOrThreeAboutEvenly) {
    scene.Add(Kind::BuiltInDetail, 0, {0.25f, 0}, 10);
    int threes = 0;
    for (int ii = 0; ii < 32; ++ii)
        for (int jj = 0; jj < 32; ++jj) {
            float sum = 0;
            // The expected count is 0.25 * 10 = 2.5, so the random value of the cell alone decides
            // between 2 and 3.
            const int count = painter.PaintSample(0, ii, jj, sample, sum);
            ASSERT_TRUE(count == 2 || count == 3) << count;
            threes += count == 3;
        }
    // Integer division puts the bounds at 409 and 614 out of 1024 cells, a wide band around the
    // even split of 512.
    EXPECT_GT(threes, 1024 * 4 / 10);
    EXPECT_LT(threes, 1024 * 6 / 10);
}

TEST_F(AutoPainterCell, TheMaskScalesTheWeightByItsChannel) {
    Rule& rule = scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 10);
    rule.MaskTexture = std::make_shared<engine::Texture2D>(2, 2, engine::Color{0.5f, 0, 0, 1});
    float sum = 0;
    // The mask is uniform, so its size and the cell do not matter: 1 * 0.5 * 10 = 5.
    EXPECT_EQ(painter.PaintSample(0, 0, 0, sample, sum), 5);
    rule.MaskChannel = Channel::Green;
    // Green is 0 in the mask, which takes the whole weight away. The assignment in the argument
    // resets the sum and then passes that same variable by reference.
    EXPECT_EQ(painter.PaintSample(0, 0, 0, sample, sum = 0), 0);
}

// --- Whole paintings ---------------------------------------------------------------------------

class AutoPainterPaint : public testing::Test {
protected:
    // Full weight on alphamap layer 1, which belongs to slot 0, so a rule with weights {1, 0}
    // applies in each cell at its full density.
    AutoPainterPaint() { scene.Splat(0, 1, 0); }  // slot 0 everywhere
    Scene scene;
    Painter& painter = *scene.painter;
};

TEST_F(AutoPainterPaint, RulesSharingADetailLayerAddUp) {
    scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 1);
    scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 2);
    scene.Add(Kind::BuiltInDetail, 1, {1, 0}, 4);
    scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 3);
    // Layer 1 must end at 4, not 13, because a rule with SkipRepaint adds nothing. Layer 0 gets 1
    // + 2 + 3 = 6 although its rules are not neighbours in the list.
    scene.Add(Kind::BuiltInDetail, 1, {1, 0}, 9).SkipRepaint = true;
    // Rectangles are given as x, y, width and height in fractions of the terrain, so this one
    // covers all of it.
    painter.PaintLaggFree({0, 0, 1, 1});
    for (int y = 0; y < 16; y += 5)
        for (int x = 0; x < 16; x += 5) {
            EXPECT_EQ(scene.DetailAt(0, x, y), 6);
            EXPECT_EQ(scene.DetailAt(1, x, y), 4);
        }
}

TEST_F(AutoPainterPaint, ExcludedCellsGetZeroAndNoDetailLayersKeepTheirCounts) {
    // Starting from 9 tells the two outcomes apart: a cell that is left alone keeps 9, while an
    // excluded cell is written with 0.
    scene.data.SetDetailLayer(0, 0, 16, 16, 0, std::vector<int>(256, 9));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) scene.data.SetAlphamap(x, y, 2, 0.5f);  // slot 1 in the first block
    scene.Slot(1).noDetailOnLayer = true;
    scene.Refresh();
    // A nonzero entry in the holder excludes the cell in column 10, row 3. Its neighbour in row 4
    // is checked below to show that the two coordinates are not swapped.
    painter.DataHolder->Data[PelmoDetailsAutoPainter_LayerDataHolder::CellIndex(10, 3, 16)] = 1;
    scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 2);
    painter.PaintLaggFree({0, 0, 1, 1});
    EXPECT_EQ(scene.DetailAt(0, 1, 1), 9);  // on the no-detail layer
    EXPECT_EQ(scene.DetailAt(0, 10, 3), 0);  // excluded
    EXPECT_EQ(scene.DetailAt(0, 10, 4), 2);
    EXPECT_EQ(scene.DetailAt(0, 5, 5), 2);

    // A no-detail layer that is not on the terrain excludes nothing.
    scene.Slot(1).ColorTexture = std::make_shared<engine::Texture2D>(1, 1);
    painter.PaintLaggFree({0, 0, 1, 1});
    // The slot's new texture matches no layer of the terrain, so this cell is painted with 2 where
    // it kept 9 before.
    EXPECT_EQ(scene.DetailAt(0, 1, 1), 2);
}

TEST_F(AutoPainterPaint, TheStepwisePaintingPausesPerPaintableCellAndPaintsTheSame) {
    for (int y = 0; y < 16; ++y) scene.data.SetAlphamap(0, y, 2, 1);  // the first texel column
    scene.Slot(1).noDetailOnLayer = true;
    scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 3);
    scene.Add(Kind::BatchedFoliage, 4, {1, 0}, 1);
    scene.Refresh();
    painter.UpdateMaps();
    // With every type's bit cleared first, a bit found set at the end can only come from the
    // painting.
    for (int64_t& mask : scene.base.foliage->DataHolder->Data) mask = 0;
    auto paint = painter.Paint({0, 0, 0.25f, 0.25f});  // 4 x 4 cells, the first column excluded
    std::vector<float> progress;
    while (paint->MoveNext()) progress.push_back(paint->Progress());
    // One pause for each of the 16 cells except the four excluded ones.
    ASSERT_EQ(progress.size(), 12u);
    // The excluded column x = 0 is passed first and counts as four finished cells without a pause,
    // so the walk goes column by column. Progress is the number of cells before the current one,
    // hence 15 / 16 at the last.
    EXPECT_FLOAT_EQ(progress.front(), 4.0f / 16);
    EXPECT_FLOAT_EQ(progress.back(), 15.0f / 16);
    EXPECT_EQ(scene.DetailAt(0, 0, 2), 0);
    EXPECT_EQ(scene.DetailAt(0, 1, 2), 3);
    EXPECT_EQ(scene.DetailAt(0, 4, 2), 0);  // outside the rectangle
    const auto& holder = *scene.base.foliage->DataHolder;
    EXPECT_TRUE(holder.Allows(PelmoBatchedFoliage_TypeDataHolder::CellIndex(3, 3, 16), 4));
    EXPECT_FALSE(holder.Allows(PelmoBatchedFoliage_TypeDataHolder::CellIndex(0, 3, 16), 4));
}

TEST_F(AutoPainterPaint, RunningToTheEndPaintsWhatTheStepsPaintAndATerrainGoneMidwayEndsThePainting) {
    scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 3);
    scene.Add(Kind::BuiltInDetail, 1, {1, 0}, 2).MaskTexture = std::make_shared<engine::Texture2D>(4, 4, engine::Color{0.5f, 0, 0, 1});
    painter.UpdateMaps();
    const PatchRect rect{0, 0, 0.5f, 0.5f};
    scene.data.SetDetailLayer(0, 0, 16, 16, 1, std::vector<int>(256, 7));
    AutoPaint(painter, rect, false).RunToEnd();
    const auto whole = scene.data.GetDetailLayer(0, 0, 16, 16, 1);
    scene.data.SetDetailLayer(0, 0, 16, 16, 1, std::vector<int>(256, 7));
    AutoPaint steps(painter, rect, false);
    while (steps.MoveNext()) {}
    EXPECT_EQ(scene.data.GetDetailLayer(0, 0, 16, 16, 1), whole);
    EXPECT_EQ(scene.DetailAt(1, 2, 2), 1);
    EXPECT_EQ(scene.DetailAt(1, 9, 2), 7);  // outside the rectangle

    auto paint = painter.Paint(rect);
    ASSERT_TRUE(paint->MoveNext());
    engine::World::DestroyImmediate(&scene.base.terrain);
    EXPECT_FALSE(paint->MoveNext());
    EXPECT_FALSE(paint->MoveNext());
}

TEST_F(AutoPainterPaint, TheRectangleIsClippedToTheMapAndANegativeOnePaintsNothing) {
    scene.data.SetDetailResolution(1024, 1024, 2);
    struct Case {
        PatchRect rect;
        int xs, w, ys, h;
    };
    const Case cases[] = {{{0.25f, 0.25f, 0.5f, 0.5f}, 256, 512, 256, 512}, {{0.75f, 0.5f, 1, 2}, 768, 256, 512, 512},
                          {{-0.5f, 0, 1, 1}, 0, 512, 0, 1024},             {{1.5f, 0, 1, 1}, 1024, 0, 0, 1024},
                          {{0.3f, 0.3f, 0, 0.5f}, 307, 1, 307, 513},        {{0.3f, 0.3f, -1, 0.5f}, 0, 0, 307, 513}};
    for (const Case& c : cases) {
        AutoPaint paint(painter, c.rect, true);
        EXPECT_EQ(paint.XStart(), c.xs) << c.rect.x;
        EXPECT_EQ(paint.Width(), c.w) << c.rect.x;
        EXPECT_EQ(paint.YStart(), c.ys) << c.rect.x;
        EXPECT_EQ(paint.Height(), c.h) << c.rect.x;
    }
    scene.Add(Kind::BuiltInTree, 0, {1, 0}, 1);
    painter.PaintLaggFree({0.5f, 0.5f, 0, 0});
    EXPECT_TRUE(scene.data.treeInstances.empty());
}

TEST_F(AutoPainterPaint, TreeRulesPlantOneTreePerPaintedCellRepeatably) {
    // The density of 5 does not multiply trees: 4 x 4 cells give 16 trees, not 80.
    scene.Add(Kind::BuiltInTree, 1, {1, 0}, 5);
    painter.PaintLaggFree({0, 0, 0.25f, 0.25f});
    // A copy, so the second painting cannot change what it is compared with.
    const auto first = scene.data.treeInstances;
    EXPECT_EQ(first.size(), 16u);
    painter.PaintLaggFree({0, 0, 0.25f, 0.25f});
    // Painting the same area again replaces its trees instead of adding 16 more, and equal
    // rotations show that the random values repeat.
    ASSERT_EQ(scene.data.treeInstances.size(), 16u);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(scene.data.treeInstances[i].rotation, first[i].rotation);
}

// --- Block cache ---------------------------------------------------------------------------------

TEST(AutoPainterCache, ARowAndColumnLieInTheirBlock) {
    Scene scene(512, 16, 32);
    scene.data.SetAlphamap(100, 37, 1, 0.75f);  // column 100, row 37
    ASSERT_TRUE(scene.painter->GatherData());
    EXPECT_EQ(scene.painter->dividedSplatsWidth, 16);
    // A side of 512 split by 32 gives blocks of 16 texels. Column 100 is 6 * 16 + 4 and row 37 is
    // 2 * 16 + 5, so the texel lies in block x = 6, z = 2, stored at x * 32 + z. Inside the block
    // the row comes first: splat[5][4].
    const DividedSplat& block = scene.painter->cachedSplats[6 * 32 + 2];
    EXPECT_EQ(block.x, 6);
    EXPECT_EQ(block.z, 2);
    EXPECT_FLOAT_EQ(block.splat[5][4][1], 0.75f);
    // GetSplatValue and SetSplatValue take the row before the column, the reverse of SetAlphamap.
    EXPECT_FLOAT_EQ(scene.painter->GetSplatValue(37, 100, 1), 0.75f);
    scene.painter->SetSplatValue(37, 100, 1, 0.25f);
    // The block is a reference into the cache, so this sees the write directly.
    EXPECT_FLOAT_EQ(block.splat[5][4][1], 0.25f);
}

TEST(AutoPainterCache, ASideTheDividerDoesNotSplitLeavesNoCacheAndReadsZero) {
    // 3 leaves a remainder of 1 on a side of 16. Zero cannot be used as a divisor at all, and -2
    // divides 16 without remainder, so a remainder test alone would let it through.
    for (int divider : {3, 0, -2}) {
        Scene scene(16, 16, 4);
        scene.Splat(0, 1, 0);
        scene.painter->splatMapUpdateDivider = divider;
        int errors = 0;
        auto sub = engine::Log::OnMessage().Subscribe([&](engine::LogType t, const std::string&) { errors += t == engine::LogType::Error; });
        EXPECT_FALSE(scene.painter->GatherData()) << divider;
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(scene.painter->cachedSplats.empty());
        // The terrain has full weight on layer 1 here, so a zero can only come from the missing
        // cache.
        EXPECT_EQ(scene.painter->GetSplatValue(3, 3, 1), 0);
        EXPECT_EQ(scene.painter->SampleBilinearFromDivided(1, {20, 20}), 0);
        scene.Add(Kind::BuiltInDetail, 0, {1, 0}, 2);
        scene.painter->PaintLaggFree({0, 0, 1, 1});  // paints nothing from an empty cache
        EXPECT_EQ(scene.DetailAt(0, 3, 3), 0);
    }
}

TEST(AutoPainterCache, ReadsOutsideTheCacheGiveZero) {
    Scene scene;
    scene.Splat(0, 1, 0);
    EXPECT_FLOAT_EQ(scene.painter->GetSplatValue(15, 15, 1), 1);
    // 16 is one past the last row and column, and 3 one past the last of the three layers.
    // Negative indices are tried for the row and the layer.
    for (auto [r, c, k] : {std::tuple{16, 0, 1}, {0, 16, 1}, {-1, 0, 1}, {0, 0, 3}, {0, 0, -1}}) EXPECT_EQ(scene.painter->GetSplatValue(r, c, k), 0);
}

// --- Data holder and clearing -------------------------------------------------------------------

TEST(AutoPainterData, CopyDataNeedsTheSameResolution) {
    Scene scene;
    ASSERT_TRUE(scene.painter->DataHolder);
    EXPECT_EQ(scene.painter->DataHolder->name, "AutoPainter data");
    PelmoDetailsAutoPainter_LayerDataHolder same, other;
    // 256 entries are a 16 x 16 map like the scene's own; the 1024 of the other holder would be 32
    // x 32.
    same.Data.assign(256, 0);
    same.Data[17] = 1;
    other.Data.assign(1024, 1);
    int warnings = 0;
    auto sub = engine::Log::OnMessage().Subscribe([&](engine::LogType t, const std::string& line) {
        warnings += t == engine::LogType::Warning && line.find("Cannot copy data: incompatible resolutions") != std::string::npos;
    });
    scene.painter->CopyData(same);
    EXPECT_EQ(scene.painter->DataHolder->Data, same.Data);
    scene.painter->CopyData(other);
    EXPECT_EQ(warnings, 1);
    // The refused copy leaves the data of the earlier successful one whole, with no part
    // overwritten.
    EXPECT_EQ(scene.painter->DataHolder->Data, same.Data);
}

TEST(AutoPainterClear, EachKindClearsOnlyItsTargetAndBadIndicesChangeNothing) {
    Scene scene;
    auto& foliage = *scene.base.foliage;
    // -1 has all 64 bits set, so every type is allowed in every cell before the clearing.
    for (int64_t& mask : foliage.DataHolder->Data) mask = -1;
    scene.data.SetDetailLayer(0, 0, 16, 16, 0, std::vector<int>(256, 4));
    scene.data.SetDetailLayer(0, 0, 16, 16, 1, std::vector<int>(256, 5));
    engine::TreeInstance pine, birch;
    birch.prototypeIndex = 1;
    scene.data.treeInstances = {pine, birch, pine};
    // ClearLayer takes the position of a rule in the list, not the index of its target: rule 0
    // clears detail layer 1, rule 1 tree prototype 0 and rule 2 foliage type 5.
    scene.Add(Kind::BuiltInDetail, 1, {1, 0});
    scene.Add(Kind::BuiltInTree, 0, {1, 0});
    scene.Add(Kind::BatchedFoliage, 5, {1, 0});
    scene.Add(Kind::BatchedFoliage, 70, {1, 0});  // 70 mod 64 would be type 6's bit
    scene.Add(Kind::BatchedFoliage, -1, {1, 0});
    // Rules 3 and 4 exist but name types outside 0 to 63, while 5 and -1 name no rule.
    for (int bad : {3, 4, 5, -1}) scene.painter->ClearLayer(bad);
    EXPECT_TRUE(foliage.DataHolder->Allows(0, 5));
    EXPECT_TRUE(foliage.DataHolder->Allows(0, 6));
    // Type -1 wrapped to six bits would be 63, so this bit would show such a wrap.
    EXPECT_TRUE(foliage.DataHolder->Allows(0, 63));

    scene.painter->ClearLayer(2);
    // The first and the last cell of the 16 x 16 map, to show that the whole map is covered while
    // the neighbouring type 4 keeps its bit.
    for (size_t cell : {size_t{0}, size_t{255}}) {
        EXPECT_FALSE(foliage.DataHolder->Allows(cell, 5));
        EXPECT_TRUE(foliage.DataHolder->Allows(cell, 4));
    }
    scene.painter->ClearLayer(1);
    // Both trees of prototype 0 are gone, and the one of prototype 1 remains.
    ASSERT_EQ(scene.data.treeInstances.size(), 1u);
    EXPECT_EQ(scene.data.treeInstances[0].prototypeIndex, 1);
    scene.painter->ClearLayer(0);
    EXPECT_EQ(scene.DetailAt(1, 7, 7), 0);
    EXPECT_EQ(scene.DetailAt(0, 7, 7), 4);
}

TEST(AutoPainterClear, ClearSplatFoliageEmptiesTheLayersArea) {
    Scene scene;
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x) scene.data.SetAlphamap(x, y, 2, 1);  // slot 1 on the right half
    scene.data.SetDetailLayer(0, 0, 16, 16, 0, std::vector<int>(256, 4));
    engine::TreeInstance left, right, edge;
    // Tree positions are fractions of the terrain: 0.2 * 16 = 3.2 lies in the left half, and 0.7 *
    // 16 = 11.2 in the right half, which belongs to slot 1.
    left.position = {0.2f, 0, 0.5f};
    right.position = {0.7f, 0, 0.5f};
    edge.position = {1, 0, 1};  // the far corner reads the last texel
    scene.data.treeInstances = {left, right, edge};
    // No rule has been added to the painter, so what gets cleared follows from the slot's own area
    // alone.
    scene.tool->ClearSplatFoliage(scene.Slot(1));
    // Columns 7 and 8 lie on either side of the border, so an area shifted by one cell would fail
    // here.
    EXPECT_EQ(scene.DetailAt(0, 7, 3), 4);
    EXPECT_EQ(scene.DetailAt(0, 8, 3), 0);
    ASSERT_EQ(scene.data.treeInstances.size(), 1u);
    EXPECT_EQ(scene.data.treeInstances[0].position, left.position);

    int errors = 0;
    auto sub = engine::Log::OnMessage().Subscribe([&](engine::LogType t, const std::string& line) {
        errors += t == engine::LogType::Error && line.find("ClearSplatFoliage requires PelmoDetailsAutoPainter component!") != std::string::npos;
    });
    // A tool without a painter on its object logs the error; the painter in the scene above does
    // not stand in for it.
    auto& bare = engine::SceneObject::Create("Bare").AddComponent<PelmoTerrainTool>();
    bare.ClearSplatFoliage(scene.Slot(1));
    EXPECT_EQ(errors, 1);
}

}  // namespace
