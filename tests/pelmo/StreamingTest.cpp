// Streaming around the main camera: rings built, kept and destroyed, and the states where the
// component must do nothing or start again.
#include <gtest/gtest.h>

#include <algorithm>

#include "FoliageFixture.h"
#include "engine/Core/Log.h"
#include "engine/Scene/World.h"
#include "pelmo/PatchCulling.h"

using namespace FoliageFixture;

namespace {

constexpr float Patch = 62.5f;  // 1000 units over 16 patches

// Lists the expected patches around (cx, cy), clipped to the 16 x 16 grid. The x loop is the outer
// one so that the indices x * 16 + y ascend, since the tests compare whole vectors. Square(8, 8,
// 1, true) gives 119 to 121, 135 to 137 and 151 to 153.
std::vector<int> Square(int cx, int cy, int radius, bool withCentre) {
    std::vector<int> out;
    for (int x = std::max(0, cx - radius); x <= std::min(15, cx + radius); ++x)
        for (int y = std::max(0, cy - radius); y <= std::min(15, cy + radius); ++y)
            if (withCentre || x != cx || y != cy) out.push_back(x * 16 + y);
    return out;
}

class Streaming : public testing::Test {
protected:
    // The half patch puts the camera in the middle of the cell, away from boundaries where
    // rounding could pick a neighbour. Six frames give building and destroying time to settle.
    void At(int cx, int cy) {
        scene.MoveCameraTo((static_cast<float>(cx) + 0.5f) * Patch, (static_cast<float>(cy) + 0.5f) * Patch);
        scene.Frames(6);
    }
    Scene scene{1000, 64, 16, {Definition("Blade", PatchType::GrassPatch, 2), Definition("Tree", PatchType::DynamicPatch, 1)}};
};

TEST_F(Streaming, BuildsTheCameraCellAndRingOneAndDestroysWhatFallsOutOfRange) {
    EXPECT_EQ(scene.foliage->RingCount(PatchType::GrassPatch), 2);
    At(8, 8);
    // 100 units over patches of 62.5 is 1.6, rounded up to two rings: the camera's own cell and
    // ring 1.
    EXPECT_EQ(scene.foliage->RingCount(PatchType::DynamicPatch), 2);  // 80 + 20 units
    EXPECT_EQ(scene.BuiltPatches(0), Square(8, 8, 1, true));
    EXPECT_EQ(scene.BuiltPatches(1), Square(8, 8, 1, false));  // dynamic types start at ring 1

    At(12, 8);  // four patches on: the old ones are more than two away
    EXPECT_EQ(scene.BuiltPatches(0), Square(12, 8, 1, true));
    EXPECT_EQ(scene.BuiltPatches(1), Square(12, 8, 1, false));

    At(11, 8);  // one back: everything is within the kept rectangle
    // Columns 10 to 12 are in ring 1, and column 13, built before, is two patches away and kept:
    // four columns of three patches.
    EXPECT_EQ(scene.BuiltPatches(0).size(), 12u);

    At(7, 8);  // back near the start: destroyed patches were marked to build again
    EXPECT_EQ(scene.BuiltPatches(0), Square(7, 8, 1, true));
}

TEST_F(Streaming, CameraOffTheTerrainBuildsTheClippedRingsAndDestroysTheRest) {
    At(8, 8);
    At(-1, 4);  // the camera cell lies outside: only ring 1 inside the grid is built
    // Ring 1 around (-1, 4) spans x -2 to 0 and y 3 to 5, so just column 0 lies on the grid,
    // giving indices 3, 4 and 5.
    EXPECT_EQ(scene.BuiltPatches(0), (std::vector<int>{3, 4, 5}));
    At(-20, -20);
    EXPECT_TRUE(scene.BuiltPatches(0).empty());
    EXPECT_TRUE(scene.BuiltPatches(1).empty());
    // The grass patch list has to empty along with the patches, or it would keep entries for
    // destroyed ones.
    EXPECT_TRUE(scene.foliage->GrassListPatch().empty());
}

TEST_F(Streaming, AResolutionChangedWhilePlayingStartsAgainFromAFreshGrid) {
    At(8, 8);
    for (int res : {32, 4, 16}) {
        scene.foliage->PatchesResolution = res;
        At(8, 8);  // the same place; its cell differs with the grid
        // The camera stands at 0.53125 of the terrain's width, which is cell 17 of 32, 2 of 4 and
        // 8 of 16.
        const int cell = static_cast<int>(8.5f * Patch / 1000.0f * static_cast<float>(res));
        // Fetched again in every pass, because a pointer from before the restart may no longer be
        // valid.
        const auto* holder = scene.foliage->Types[0].PatchesHolder.get();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->PatchObjects.size(), static_cast<size_t>(res * res));
        EXPECT_NE(scene.Patch(0, cell * res + cell), nullptr) << res;
    }
}

TEST(StreamingStates, ATerrainWithoutDataLeavesTheComponentInert) {
    engine::HeadlessBackend backend;
    auto& object = engine::SceneObject::Create("Terrain");
    // No terrain data is assigned. The camera is still created below, so a missing camera cannot
    // be the reason for the component staying idle.
    object.AddComponent<engine::Terrain>();
    auto& foliage = object.AddComponent<PelmoBatchedFoliage>();
    foliage.Types.push_back(Entry(Definition("Blade", PatchType::GrassPatch, 2)));
    engine::SceneObject::Create("Main Camera").AddComponent<engine::Camera>();
    for (int i = 0; i < 3; ++i) engine::Frame::Run(backend);
    EXPECT_FALSE(foliage.IsStreaming());
    EXPECT_EQ(foliage.Types[0].PatchesHolder.get(), nullptr);
    foliage.UpdateTypesSync(-1, Everything(), PatchType::All);  // refused, and the version is left clear
    EXPECT_EQ(foliage.CurrentUpdateRoutineVersion(), 0);
}

TEST(StreamingStates, NoMainCameraSkipsStreamingUntilOneAppears) {
    // The last argument leaves out the camera that the other scenes have.
    Scene scene(1000, 64, 16, {Definition("Blade", PatchType::GrassPatch, 2)}, false);
    scene.Frames(3);
    EXPECT_TRUE(scene.BuiltPatches(0).empty());
    auto& camera = engine::SceneObject::Create("Main Camera");
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({8.5f * Patch, 2, 8.5f * Patch});
    scene.Frames(3);
    // The 3 x 3 patches around (8, 8) appear without a restart once the camera exists.
    EXPECT_EQ(scene.BuiltPatches(0).size(), 9u);
}

TEST(StreamingStates, TypesFromTheSixtyFifthOnAreWarnedAboutAndIgnored) {
    std::vector<std::shared_ptr<PelmoFoliageDefinition>> types;
    for (int i = 0; i < 66; ++i) types.push_back(Definition("Tree" + std::to_string(i), PatchType::DynamicPatch, 1));
    int warnings = 0;
    // Subscribed before the scene is created, so a warning given while it is set up or started is
    // counted too.
    auto subscription = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Warning && line.find("65th") != std::string::npos) ++warnings;
    });
    Scene scene(1000, 64, 16, types);
    scene.MoveCameraTo(8.5f * Patch, 8.5f * Patch);
    scene.Frames(4);
    // Two types are over the limit, but there is one warning, not one for each.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(scene.foliage->TypeCount(), 64);
    // Eight is ring 1 without the centre, as dynamic types are not built in the camera's cell.
    // Index 63 is the last type with a mask bit of its own.
    EXPECT_EQ(scene.BuiltPatches(0).size(), 8u);
    EXPECT_EQ(scene.BuiltPatches(63).size(), 8u);
    EXPECT_EQ(scene.foliage->Types[64].PatchesHolder.get(), nullptr);  // would share bit 0 with type 0
}

TEST(PatchCullingBands, MergedPatchesHideBeyondTheFarThresholdAndShowAgainNearer) {
    auto tree = Definition("Tree", PatchType::DynamicPatch, 1);
    Scene scene(1000, 64, 16, {tree});
    scene.foliage->Types[0].OverrideCullDistance = 10;  // nearer than any ring-1 patch's edge
    // From the middle of its patch the camera is 31.25 units from the nearest edge, beyond the
    // distance of 10.
    scene.MoveCameraTo(8.5f * Patch, 8.5f * Patch);
    scene.Frames(4);
    engine::SceneObject* east = scene.Patch(0, 9 * 16 + 8);
    ASSERT_NE(east, nullptr);
    auto* renderer = east->GetComponent<engine::MeshRenderer>();
    // The patch is built and kept but not drawn: culling switches the renderer and leaves the
    // object alone.
    EXPECT_FALSE(renderer->enabled());
    scene.MoveCameraTo(9.5f * Patch, 8.5f * Patch);
    scene.Frames(2);
    EXPECT_TRUE(renderer->enabled());
    const auto* group = scene.foliage->Types[0].PatchesHolder->CullingGroup();
    // 10 * 45 / 150 = 3, so an override moves the shadow distance in proportion to the cull
    // distance.
    EXPECT_EQ(group->BoundingDistances(), (std::vector<float>{3, 10}));  // near scaled by 45 / 150
    EXPECT_EQ(group->BoundingSphereCount(), 256);
    // Half the diagonal of a patch, 62.5 * 1.4142 / 2 = 44.19, so the sphere reaches the corners.
    EXPECT_NEAR(group->Sphere(0).radius, 44.19f, 0.01f);
}

TEST(PatchCullingBands, GrassLosesItsShadowsNearTheCameraAndKeepsDrawing) {
    auto blade = Definition("Blade", PatchType::GrassPatch, 3);
    blade->ShadowCullDistance = 5;
    blade->CullDistance = 100;
    Scene scene(1000, 64, 16, {blade});
    scene.MoveCameraTo(8.5f * Patch, 8.5f * Patch);
    scene.Frames(4);
    // Also checks that each renderer is enabled, so a change of band shows in the shadow mode
    // alone.
    auto modes = [&](int patch) {
        std::vector<engine::ShadowCastingMode> out;
        for (auto& r : scene.Patch(0, patch)->GetComponent<PatchCulling>()->DetailPatches) {
            EXPECT_TRUE(r->enabled());
            out.push_back(r->shadowCastingMode);
        }
        return out;
    };
    using Mode = engine::ShadowCastingMode;
    // The camera's patch is within the shadow distance of 5 and casts none. Its neighbour starts
    // 31.25 units away, between 5 and 100, and does. Moving one patch east swaps the two.
    EXPECT_EQ(modes(8 * 16 + 8), std::vector<Mode>(3, Mode::Off));
    EXPECT_EQ(modes(9 * 16 + 8), std::vector<Mode>(3, Mode::On));
    scene.MoveCameraTo(9.5f * Patch, 8.5f * Patch);
    scene.Frames(2);
    EXPECT_EQ(modes(8 * 16 + 8), std::vector<Mode>(3, Mode::On));
    EXPECT_EQ(modes(9 * 16 + 8), std::vector<Mode>(3, Mode::Off));
}

}  // namespace
