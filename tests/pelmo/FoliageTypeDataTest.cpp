// Foliage type entries, their definitions, the per-cell type masks and the package's range.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Random.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene3D/MeshFilter.h"
#include "pelmo/MinMax.h"
#include "pelmo/PelmoBatchedFoliage/FoliageType.h"
#include "pelmo/PelmoBatchedFoliage_TypeDataHolder.h"
#include "pelmo/PelmoFoliageDefinition.h"

using namespace Korvane::Pelmo;

namespace {

// A default entry has no definition to forward to, so each getter falls back to a fixed value. The
// limit of 0 per patch is what keeps it from placing anything; the distance falls back to 1, not
// 0.
TEST(FoliageType, AnEntryWithoutADefinitionPlacesNothing) {
    FoliageType empty;
    EXPECT_FALSE(empty.IsDefinition());
    EXPECT_EQ(empty.Name(), "-none-");
    EXPECT_EQ(empty.MinDistance(), 1.0f);
    EXPECT_EQ(empty.MaxPerPatch(), 0);
    EXPECT_EQ(empty.PatchType(), PatchType::DynamicPatch);
    EXPECT_EQ(empty.CullDistance(), 0.0f);
    EXPECT_FALSE(empty.RuntimeCulling());
    EXPECT_EQ(empty.ScaleVariation().Min, 0.0f);
    EXPECT_EQ(empty.ScaleVariation().Max, 0.0f);
    EXPECT_EQ(empty.Mesh(), nullptr);
    EXPECT_FALSE(empty.PatchPrefab().IsValid());
}

TEST(FoliageType, ForwardsToItsDefinitionAndKeepsItsFirstAnswer) {
    auto mesh = std::make_shared<engine::Mesh>();
    auto definition = std::make_shared<PelmoFoliageDefinition>();
    definition->name = "Tall grass";
    definition->MaxPerPatch = 500;
    definition->PatchType = PatchType::GrassPatch;
    // The template is a factory called with the parent to build under. It captures the mesh
    // pointer by value, so the mesh stays alive as long as the template does, and the entry can
    // hand back that very object.
    definition->PatchPrefab = engine::Template("Blade", [mesh](engine::SceneObject* parent) -> engine::SceneObject& {
        auto& o = engine::SceneObject::Create("Blade", parent);
        o.AddComponent<engine::MeshFilter>().mesh = mesh;
        return o;
    });
    FoliageType entry;
    entry.Definition = definition;
    EXPECT_TRUE(entry.IsDefinition());
    EXPECT_EQ(entry.Name(), "Tall grass");
    EXPECT_EQ(entry.MaxPerPatch(), 500);
    EXPECT_EQ(entry.PatchType(), PatchType::GrassPatch);
    // This and the scale range below were not set above, so they show the definition's own
    // defaults, which differ from the zeros of an entry without one.
    EXPECT_EQ(entry.CullDistance(), 150.0f);
    EXPECT_EQ(entry.ScaleVariation().Get(0.5f), 1.0f);
    EXPECT_EQ(entry.Mesh(), mesh);

    FoliageType late;
    // This query fixes the answer: it runs while the definition is still null, and the result is
    // remembered.
    EXPECT_FALSE(late.IsDefinition());
    late.Definition = definition;  // too late: the first answer stays
    EXPECT_FALSE(late.IsDefinition());
    EXPECT_EQ(late.Name(), "-none-");
}

TEST(TypeDataHolder, HoldsOneMaskPerDetailCell) {
    PelmoBatchedFoliage_TypeDataHolder data;
    EXPECT_TRUE(data.EnsureSize(512, 256));
    EXPECT_EQ(data.Data.size(), 131072u);
    // Cells are stored row by row: 3 + 2 * 512 = 1027.
    EXPECT_EQ(PelmoBatchedFoliage_TypeDataHolder::CellIndex(3, 2, 512), 1027u);
    data.SetAllowed(1027, 5, true);
    // The return value tells whether the array was rebuilt. False here means the bit set just
    // above must still be there.
    EXPECT_FALSE(data.EnsureSize(512, 256));  // the right size is kept as it is
    EXPECT_TRUE(data.Allows(1027, 5));
    EXPECT_TRUE(data.EnsureSize(10, 10));  // another size starts over at zero
    EXPECT_EQ(data.Data.size(), 100u);
    // Index 27 lies inside the 100 new cells, so this reads a real mask; 1027 would now be past
    // the end.
    EXPECT_FALSE(data.Allows(27, 5));
    EXPECT_TRUE(data.EnsureSize(0, 10));
    EXPECT_TRUE(data.Data.empty());
    EXPECT_FALSE(data.Allows(0, 0));  // no cell: nothing allowed, nothing read
    // Nothing to assert: writing to a cell that does not exist must simply return.
    data.SetAllowed(0, 0, true);
}

TEST(TypeDataHolder, TypeBitsWrapAtSixtyFourAndStayInRange) {
    using H = PelmoBatchedFoliage_TypeDataHolder;
    EXPECT_EQ(H::TypeBit(64), H::TypeBit(0));
    // Bit 63 is the sign bit, so the expected value is shifted as unsigned and converted
    // afterwards.
    EXPECT_EQ(H::TypeBit(63), static_cast<int64_t>(uint64_t{1} << 63));
    // The low six bits of -1 are all ones, which is 63, so negative types wrap to a valid shift.
    EXPECT_EQ(H::TypeBit(-1), H::TypeBit(63));
    H data;
    data.EnsureSize(1, 1);
    data.SetAllowed(0, 63, true);
    data.SetAllowed(0, 0, true);
    data.SetAllowed(0, 63, false);
    // Clearing bit 63 must leave bit 0 alone, so the mask ends as 1.
    EXPECT_EQ(data.Data[0], 1);
}

TEST(MinMax, InterpolatesUnclampedAndDrawsFromTheGlobalRandom) {
    MinMax range{2, 4};
    EXPECT_EQ(range.Get(0.5f), 3.0f);
    // 2 + (4 - 2) * 2 = 6: a factor above 1 runs past the maximum.
    EXPECT_EQ(range.Get(2.0f), 6.0f);
    // Seeding the shared generator makes the draw below repeatable.
    engine::Random::InitState(7);
    float drawn = range.Get();
    EXPECT_GE(drawn, 2.0f);
    EXPECT_LE(drawn, 4.0f);
}

}  // namespace
