// The rebuild and type-data operations on a small terrain: areas, clearing, removing, masks.
#include <gtest/gtest.h>

#include "FoliageFixture.h"
#include "engine/Core/Log.h"
#include "pelmo/PelmoBatchedFoliage/TypesRebuild.h"

using namespace FoliageFixture;

namespace {

// 64 x 64 cells in 4 x 4 patches, two merged types.
class Rebuild : public testing::Test {
protected:
    // The list position is also the bit in the type masks: Fern is bit 0, Rock bit 1. The instance
    // counts differ, so a merged patch shows which type it came from.
    Scene scene{64, 64, 4, {Definition("Fern", PatchType::DynamicPatch, 3), Definition("Rock", PatchType::StaticPatch, 2)}};
    // Must stay below scene, whose foliage it refers to.
    PelmoBatchedFoliage& foliage = *scene.foliage;
};

// The area is x, y, width and height as fractions of the terrain, and patch indices are x * 4 + y.
// For {0.3, 0.6, 0.3, 0.1}, x runs from 1.2 to 2.4 patches and y from 2.4 to 2.8, touching (1, 2)
// and (2, 2): indices 6 and 10.
struct AreaCase {
    PatchRect area;
    std::vector<int> patches;
};

class RebuildArea : public testing::TestWithParam<AreaCase> {};

TEST_P(RebuildArea, VisitsThePatchesTheAreaTouches) {
    Scene scene(64, 64, 4, {Definition("Fern", PatchType::DynamicPatch, 3)});
    // Mask -1 has every bit set, so the type mask excludes nothing and the area alone decides.
    scene.foliage->UpdateTypesSync(-1, GetParam().area, PatchType::All);
    EXPECT_EQ(scene.BuiltPatches(0), GetParam().patches);
    // Version 0 means that no rebuild is running, so a finished one must leave it at 0 even when
    // the area touched no patch.
    EXPECT_EQ(scene.foliage->CurrentUpdateRoutineVersion(), 0);
}

INSTANTIATE_TEST_SUITE_P(Areas, RebuildArea,
                         testing::Values(AreaCase{{0, 0, 1, 1}, [] {
                                                      std::vector<int> all;
                                                      for (int i = 0; i < 16; ++i) all.push_back(i);
                                                      return all;
                                                  }()},
                                         AreaCase{{0.3f, 0.6f, 0.3f, 0.1f}, {6, 10}},
                                         AreaCase{{0.5f, 0, 0, 1}, {}},            // width 0 on a boundary
                                         AreaCase{{-2, -2, 2.1f, 2.1f}, {0}},       // clamped to the terrain
                                         AreaCase{{0.9f, 0.9f, 5, 5}, {15}}));

TEST_F(Rebuild, TheSyncRebuildBuildsOnlyTheMaskedTypesOfTheKindAndMarksThemBuilt) {
    // Only bit 1 is set, so the rock is built although the kind allows both types.
    foliage.UpdateTypesSync(0b10, Everything(), PatchType::All);
    EXPECT_TRUE(scene.BuiltPatches(0).empty());
    EXPECT_EQ(scene.BuiltPatches(1).size(), 16u);
    EXPECT_EQ(scene.MergedInstances(1, 5), 2);
    // Now the mask allows both and the kind does the filtering, leaving the fern.
    foliage.UpdateTypesSync(-1, Everything(), PatchType::DynamicPatch);
    EXPECT_EQ(scene.BuiltPatches(0).size(), 16u);
}

TEST_F(Rebuild, TheStepwiseRebuildReportsProgressAndAnEmptyAreaStartsNoJob) {
    auto rebuild = foliage.UpdateTypesRoutine(1, {0, 0, 0.5f, 0.5f}, PatchType::All);
    std::vector<float> progress;
    while (rebuild->MoveNext()) progress.push_back(rebuild->Progress());
    // The area covers 2 x 2 patches, so each step adds a quarter. The value 1 is not recorded,
    // because MoveNext returns false once the work is done.
    EXPECT_EQ(progress, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(scene.BuiltPatches(0), (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(foliage.CurrentUpdateRoutineVersion(), 0);

    // Width 0 at 0.25 lies exactly on a patch boundary and touches no patch, so the very first
    // MoveNext ends the routine.
    auto empty = foliage.UpdateTypesRoutine(1, {0.25f, 0, 0, 1}, PatchType::All);
    EXPECT_FALSE(empty->MoveNext());
    EXPECT_TRUE(foliage.Job().JobComplete());
    EXPECT_EQ(foliage.CurrentUpdateRoutineVersion(), 0);
}

TEST_F(Rebuild, ANewerRebuildCancelsTheRunningOneWhichThenEnds) {
    auto first = foliage.UpdateTypesRoutine(1, Everything(), PatchType::All);
    // One step is needed to get the first rebuild running; without it there would be nothing for
    // the second to cancel.
    ASSERT_TRUE(first->MoveNext());
    int warnings = 0;
    auto subscription = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Warning && line.find("another update is in progress") != std::string::npos) ++warnings;
    });
    foliage.UpdateTypesSync(2, Everything(), PatchType::All);
    EXPECT_EQ(warnings, 1);
    // The cancelled routine ends at its next step instead of building on beside the newer one.
    EXPECT_FALSE(first->MoveNext());
    EXPECT_EQ(foliage.CurrentUpdateRoutineVersion(), 0);
}

TEST_F(Rebuild, ClearTypeDestroysItsPatchesAndMarksThemToBuild) {
    foliage.UpdateTypesSync(-1, Everything(), PatchType::All);
    foliage.ClearType(0);
    EXPECT_TRUE(scene.BuiltPatches(0).empty());
    EXPECT_EQ(scene.BuiltPatches(1).size(), 16u);
    // A set bit in a patch's mask means that the type is still to be built there.
    for (int i = 0; i < 16; ++i) EXPECT_NE(foliage.PatchMask(i) & 1, 0);
}

TEST_F(Rebuild, SetTypeDataRectSkipsNegativeCellsAndClearsZeroes) {
    const std::vector<int64_t> before = foliage.DataHolder->Data;
    // Two rows of three columns, placed at x 2 to 4 and y 3 to 4. With -1 everywhere the map must
    // stay exactly as it was.
    foliage.SetTypeDataRect(2, 3, 1, std::vector<std::vector<int>>(2, std::vector<int>(3, -1)));
    EXPECT_EQ(foliage.DataHolder->Data, before);
    foliage.SetTypeDataRect(2, 3, 1, {{0, 0, 0}, {0, 1, -1}});
    const auto& data = foliage.DataHolder->Data;
    // The map is indexed x + y * 64 and starts with all bits set, so clearing type 1 leaves
    // everything but bit 1.
    EXPECT_EQ(data[2 + 3 * 64], ~int64_t{2});
    EXPECT_EQ(data[3 + 4 * 64], -1);  // 1 sets again
    EXPECT_EQ(data[4 + 4 * 64], -1);  // -1 left alone
    EXPECT_EQ(data[5 + 3 * 64], -1);  // outside the rectangle
    foliage.SetTypeData(64, 0, 0, false);  // outside the map: nothing, not the next row
    // x 64 with y 0 would compute index 64, which is cell (0, 1); clearing type 0 there would have
    // left -2.
    EXPECT_EQ(data[64], -1);
}

TEST_F(Rebuild, CopyDataTakesMasksOfTheSameSizeOnly) {
    PelmoBatchedFoliage_TypeDataHolder other;
    other.Data.assign(64 * 64, 5);
    foliage.CopyData(other);
    EXPECT_EQ(foliage.DataHolder->Data[100], 5);
    other.Data.assign(10, 9);
    int warnings = 0;
    auto subscription = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Warning && line.find("incompatible resolutions") != std::string::npos) ++warnings;
    });
    foliage.CopyData(other);
    EXPECT_EQ(warnings, 1);
    // The refused copy changes nothing: the 5 from the first copy is still there.
    EXPECT_EQ(foliage.DataHolder->Data[100], 5);
}

struct RemoveCase {
    int64_t before;
    int index;
    int64_t after;
};

class RemoveBits : public testing::TestWithParam<RemoveCase> {};

// Bits below the removed index stay and the higher ones move down by one. Removing index 1 from
// 0b101 keeps bit 0 and moves bit 2 to bit 1, giving 0b11.
TEST_P(RemoveBits, DropsTheTypesBitAndMovesTheLaterOnesDown) {
    Scene scene(64, 64, 4, {Definition("A", PatchType::DynamicPatch, 1), Definition("B", PatchType::DynamicPatch, 1),
                            Definition("C", PatchType::DynamicPatch, 1)});
    scene.foliage->DataHolder->Data[7] = GetParam().before;
    scene.foliage->Remove(GetParam().index);
    EXPECT_EQ(scene.foliage->DataHolder->Data[7], GetParam().after);
    EXPECT_EQ(scene.foliage->Types.size(), 2u);
}

// In the last case bit 63 moves to bit 62 and bit 63 stays set, as in a signed right shift. A mask
// of -1 therefore stays -1 when a type is removed.
INSTANTIATE_TEST_SUITE_P(Masks, RemoveBits,
                         testing::Values(RemoveCase{0b111, 1, 0b011}, RemoveCase{0b101, 1, 0b11}, RemoveCase{0b010, 1, 0},
                                         RemoveCase{0b110, 0, 0b11},
                                         RemoveCase{std::numeric_limits<int64_t>::min(), 1, static_cast<int64_t>(0xC000000000000000ull)}));

TEST_F(Rebuild, RemovingATypeTakesItsPatchesAndHolderAndShiftsTheGrid) {
    foliage.UpdateTypesSync(-1, Everything(), PatchType::All);
    // A Ref tests false once its object is destroyed, so it can be checked after Remove, where a
    // plain reference would dangle.
    engine::Ref<engine::SceneObject> fernHolder = &foliage.Types[0].PatchesHolder->sceneObject();
    foliage.MarkValidity(3, 1, false);  // the rock still to build in patch 3
    foliage.Remove(0);
    EXPECT_FALSE(fernHolder);
    ASSERT_EQ(foliage.Types.size(), 1u);
    EXPECT_EQ(foliage.Types[0].Name(), "Rock");
    // The rock is now type 0 and its patches are found under the new index without a rebuild.
    EXPECT_EQ(scene.BuiltPatches(0).size(), 16u);
    EXPECT_EQ(foliage.PatchMask(3), 1);  // its bit moved down with it
    EXPECT_EQ(foliage.PatchMask(4), 0);
}

TEST_F(Rebuild, TypeNamesForMessagesAndLists) {
    EXPECT_EQ(foliage.GetTypeName(0), "Fern(#0)");
    // Indices past the end and below zero give a text instead of reading outside the list, so
    // messages can name any index.
    EXPECT_EQ(foliage.GetTypeName(5), "invalid");
    EXPECT_EQ(foliage.GetTypeName(-1), "invalid");
    foliage.Types[1].Definition->name.clear();
    EXPECT_EQ(foliage.GetTypeName(1), "Rock(#1)");  // the patch template's name
    // An entry without a definition has no name to fall back on and is listed as -none-.
    foliage.Types.push_back(FoliageType{});
    EXPECT_EQ(foliage.GetTypeName(2), "-none-(#2)");
}

}  // namespace
