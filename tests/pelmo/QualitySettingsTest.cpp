// Grass quality levels: which level matches the engine's, what a level application changes in
// the foliage, the camera and the grass-wind materials, and the faults that must change nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "FoliageFixture.h"
#include "engine/Core/QualitySettings.h"
#include "engine/Platform/Application.h"
#include "engine/Render/Shader.h"
#include "engine/Scene/World.h"
#include "pelmo/PatchCulling.h"
#include "pelmo/PelmoQualitySettings.h"
#include "pelmo/SetLayerCullDistances.h"

using namespace FoliageFixture;
using Level = PelmoQualitySettings::QualityLevelData;

namespace {

// One number serves three uses here: the layer the grass patches are put on, the bit set in
// GrassLayers, and the index read from the camera's layerCullDistances. They have to agree for the
// grass assertions to mean anything.
constexpr int GrassLayer = 12;

// The levels differ only in their engine level, so a matching result can come from that field or
// from the position in the list, not from draw distance or density.
std::vector<Level> WithEngineLevels(std::vector<int> engineLevels) {
    std::vector<Level> out;
    for (int q : engineLevels) out.push_back(Level{q, false, 50, 1, false});
    return out;
}

TEST(QualityMatching, PicksTheNearestLevelAndBreaksTiesUpward) {
    struct Case {
        std::vector<int> levels;
        int expected;
    };
    // Each expected value is an index into the level list for engine level 2, not an engine level.
    // With {0, 3} the differences are 2 and 1, so index 1 wins. An empty list has no valid index
    // and gives -1.
    const Case cases[] = {
        {{0, 3}, 1},  // a difference of 1 beats 2
        {{1, 3}, 1},  // the level above wins the tie
        {{3, 1}, 0},  // ... and stays
        {{3, 3}, 1},  // the last of the equal levels above
        {{1, 1}, 0},  // the first of the equal levels below
        {{2}, 0},
        {{}, -1},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps one case's levels from reaching the next. It is
        // destroyed at the end of the pass, so the reference must not be used after that.
        engine::SceneObject& object = engine::SceneObject::Create("Quality");
        auto& quality = object.AddComponent<PelmoQualitySettings>();
        quality.Levels = WithEngineLevels(c.levels);
        // The level is asked for directly, with no start or frame run, so this checks the choice
        // alone and not its application.
        EXPECT_EQ(quality.GetMatchingLevel(2), c.expected) << "levels of size " << c.levels.size();
        engine::World::DestroyImmediate(&object);
    }
}

// A grass type on the grass layer with a grass-wind material, a second grass type that is not
// rebuilt at run time, and a tree outside the grass layers.
struct QualityScene {
    // Static, because it is called while QualityScene's own members are still being initialised,
    // and by a test that builds a plain Scene without a QualityScene.
    static std::shared_ptr<PelmoFoliageDefinition> Grass(const std::string& name, std::shared_ptr<engine::Material> material,
                                                         bool updateAtRuntime, PatchType kind = PatchType::DynamicPatch) {
        auto definition = Definition(name, kind, 2);
        definition->UpdateAtRuntime = updateAtRuntime;
        definition->ShadowCullDistance = 45;
        definition->CullDistance = 150;
        auto mesh = Blade();
        // The lambda holds shared pointers by value, so the mesh and material outlive this
        // function and the patches built from the template refer to the same material object. A
        // fade written to that material is therefore what the tests read back.
        definition->PatchPrefab = engine::Template(name, [mesh, material](engine::SceneObject* parent) -> engine::SceneObject& {
            auto& object = engine::SceneObject::Create("Patch", parent);
            object.SetLayer(GrassLayer);
            object.AddComponent<engine::MeshFilter>().mesh = mesh;
            object.AddComponent<engine::MeshRenderer>().SetMaterial(material);
            return object;
        });
        return definition;
    }

    // The body runs after the members below are initialised, so the scene, its camera and the
    // quality component already exist. It must finish before any start runs, since the start reads
    // the levels, the layer mask and the authored fade.
    QualityScene(std::vector<Level> levels, float fadeStart = 40, float fadeEnd = 80) {
        windMaterial->SetFloat(PelmoQualitySettings::FadeStartName, fadeStart);
        windMaterial->SetFloat(PelmoQualitySettings::FadeEndName, fadeEnd);
        quality.Levels = std::move(levels);
        quality.GrassLayers = 1u << GrassLayer;
        // Differs from the draw distances used in the tests, so a layer that fell back to the far
        // clip can be told from one that was given a level's distance.
        scene.cameraObject->GetComponent<engine::Camera>()->farClipPlane = 500;
        // The middle of the terrain: 500 / 62.5 = 8, so the camera stands in patch (8, 8) of the
        // 16 x 16 grid.
        scene.MoveCameraTo(500, 500);
    }
    // The first frame's start, without the frame's update.
    void Start() {
        // Tests that need the values as the level application left them call this instead of
        // Frames, because a frame also lets the foliage refresh the fade.
        engine::Application::SetPlaying(true);
        engine::World::RunPendingStarts();
    }
    float FadeStart() const { return windMaterial->GetFloat(PelmoQualitySettings::FadeStartName); }
    float FadeEnd() const { return windMaterial->GetFloat(PelmoQualitySettings::FadeEndName); }
    // Reads the camera itself and not the SetLayerCullDistances record, so it shows what really
    // reached the camera.
    float GrassCullDistance() const { return scene.cameraObject->GetComponent<engine::Camera>()->layerCullDistances[GrassLayer]; }

    // Both materials must stay declared above scene: members are initialised in declaration order,
    // and scene's initialiser passes them to Grass.
    std::shared_ptr<engine::Material> windMaterial = std::make_shared<engine::Material>(PelmoQualitySettings::GrassWindShader);
    std::shared_ptr<engine::Material> plainMaterial = std::make_shared<engine::Material>();
    // The order fixes the type indices used by the tests: 0 is the wind grass, 1 the plain grass,
    // 2 the tree.
    Scene scene{1000, 64, 16,
                {Grass("Wind grass", windMaterial, true), Grass("Plain grass", plainMaterial, false),
                 Definition("Tree", PatchType::DynamicPatch, 1)}};
    PelmoQualitySettings& quality = engine::SceneObject::Create("Quality").AddComponent<PelmoQualitySettings>();
};

TEST(QualityLevels, ForcedStartPushesTheMatchingLevelIntoFoliageCameraAndMaterials) {
    // Set before the start, which picks the matching level. Engine level 1 differs by 0 from the
    // second entry and by 1 from the first, so index 1 is expected.
    engine::QualitySettings::SetQualityLevel(1);
    QualityScene s({Level{0, true, 60, 0.5f, true}, Level{1, true, 100, 0.75f, true}});
    s.Start();
    EXPECT_EQ(s.quality.CurrentLevel(), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(engine::Shader::IsKeywordEnabled(PelmoQualitySettings::DisableTesselationKeyword));
    // The plain grass is included although its material does not fade: the type settings follow
    // the layer, while the fade follows the material's shader.
    for (int t : {0, 1}) {
        const FoliageType& grass = s.scene.foliage->Types[static_cast<size_t>(t)];
        EXPECT_TRUE(grass.ForceDisableShadows);
        EXPECT_FLOAT_EQ(grass.DensityAdjustment, 0.75f);
        EXPECT_FLOAT_EQ(grass.OverrideCullDistance, 100);
    }
    // The tree lies outside the grass layers and keeps its neutral values: density factor 1 and
    // override distance 0.
    const FoliageType& tree = s.scene.foliage->Types[2];
    EXPECT_FALSE(tree.ForceDisableShadows);
    EXPECT_FLOAT_EQ(tree.DensityAdjustment, 1);
    EXPECT_FLOAT_EQ(tree.OverrideCullDistance, 0);
    EXPECT_FLOAT_EQ(s.scene.foliage->GrassRebuildDistance, 100);

    // Only the grass layer gets the draw distance; the others keep the far clip.
    auto* record = s.scene.cameraObject->GetComponent<SetLayerCullDistances>();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->ApplyToEditorCamera);
    EXPECT_FLOAT_EQ(s.GrassCullDistance(), 100);
    EXPECT_FLOAT_EQ(record->LayerDistances[GrassLayer], 100);
    s.scene.Frames(1);  // the added component's own start
    // The component's start fills the layers that have no distance with the far clip, 500. The
    // next check makes sure that this does not overwrite the grass layer's 100.
    EXPECT_FLOAT_EQ(s.scene.cameraObject->GetComponent<engine::Camera>()->layerCullDistances[0], 500);
    EXPECT_FLOAT_EQ(s.GrassCullDistance(), 100);

    // Only the grass-wind material fades.
    ASSERT_EQ(PelmoQualitySettings::GrassFadingMaterials().size(), 1u);
    EXPECT_EQ(PelmoQualitySettings::GrassFadingMaterials()[0], s.windMaterial);
}

// Start and end are scaled together, so their ratio holds. With draw distance 100 the end goes
// from 80 to 100 and the start to 40 * 100 / 80 = 50. The refresh then ends the fade at 100 - 20 =
// 80, and the start returns to 50 * 80 / 100 = 40.
TEST(QualityLevels, FadeTakesTheDrawDistanceThenEndsTwentyInsideTheRebuildDistance) {
    QualityScene s({Level{2, false, 100, 1, false}}, 40, 80);
    s.Start();
    EXPECT_FLOAT_EQ(s.FadeStart(), 50);
    EXPECT_FLOAT_EQ(s.FadeEnd(), 100);
    s.scene.Frames(1);  // the foliage's refresh with rebuild distance 100
    EXPECT_FLOAT_EQ(s.FadeStart(), 40);
    EXPECT_FLOAT_EQ(s.FadeEnd(), 80);
}

TEST(QualityLevels, FadeNeverTurnsNaNOrNegative) {
    struct Case {
        const char* what;
        float drawDistance, fadeStart, fadeEnd;
        float expectedStart, expectedEnd;  // after the application and one refresh
    };
    // For distance 20 the application gives 40 * 20 / 80 = 10 and 20; the refresh would end at 20
    // - 20 = 0, so those values stay. In the last case there is no ratio to scale by: 24 is the
    // authored 30 times 80 / 100, the step from end 100 to end 80.
    const Case cases[] = {
        {"draw distance 20: no fade end to refresh to", 20, 40, 80, 10, 20},
        {"draw distance 10", 10, 40, 80, 5, 10},
        {"draw distance 0 keeps the authored fade", 0, 40, 80, 40, 80},
        {"a fade end of 0 keeps the start inside the new end", 100, 30, 0, 24, 80},
    };
    for (const Case& c : cases) {
        QualityScene s({Level{2, false, c.drawDistance, 1, false}}, c.fadeStart, c.fadeEnd);
        s.Start();
        s.scene.Frames(2);
        // A NaN would fail the comparisons below as well, since it equals nothing; this check
        // names that failure separately.
        EXPECT_FALSE(std::isnan(s.FadeStart()) || std::isnan(s.FadeEnd())) << c.what;
        EXPECT_FLOAT_EQ(s.FadeStart(), c.expectedStart) << c.what;
        EXPECT_FLOAT_EQ(s.FadeEnd(), c.expectedEnd) << c.what;
        // Empties the world before the next case builds its own terrain, camera and quality
        // object. Nothing of s that lives in the world may be read after this.
        engine::World::Clear();
    }
}

TEST(QualityLevels, RefreshKeepsTheMaterialsWhenTheRebuildDistanceLeavesNoFade) {
    QualityScene s({Level{2, false, 100, 1, false}}, 40, 80);
    s.Start();
    // These distances would put the fade end at 0 and at -15. No frame has run, so 50 and 100 are
    // still the values from the level application.
    PelmoQualitySettings::RefreshGrassSettings(20);
    PelmoQualitySettings::RefreshGrassSettings(5);
    EXPECT_FLOAT_EQ(s.FadeStart(), 50);
    EXPECT_FLOAT_EQ(s.FadeEnd(), 100);
}

TEST(QualityLevels, ALevelDifferingOnlyInDensityClearsOnlyTheRunTimeGrassTypes) {
    QualityScene s({Level{2, false, 100, 1, false}, Level{1, false, 100, 0.5f, false}});
    s.scene.Frames(6);
    // The switch below proves something only if it starts from index 0, so the test stops here
    // otherwise.
    ASSERT_EQ(s.quality.CurrentLevel(), 0);  // start, then stream around the camera
    // Patch indices are x * 16 + y, so this is patch (8, 9), index 137, next to the camera's patch
    // (8, 8).
    const int cell = 8 * 16 + 9;  // ring 1: dynamic types are built there
    ASSERT_NE(s.scene.Patch(0, cell), nullptr);
    ASSERT_NE(s.scene.Patch(1, cell), nullptr);
    ASSERT_NE(s.scene.Patch(2, cell), nullptr);
    // Taken before the switch: both levels share draw distance 100, so the fade must come out
    // unchanged.
    const float start = s.FadeStart(), end = s.FadeEnd();

    s.quality.SetLevel(1);
    EXPECT_EQ(s.quality.CurrentLevel(), 1);
    EXPECT_EQ(s.scene.Patch(0, cell), nullptr);  // cleared, to be rebuilt at the new density
    EXPECT_NE(s.scene.Patch(1, cell), nullptr);
    EXPECT_NE(s.scene.Patch(2, cell), nullptr);
    // The plain grass takes the new density factor even though its existing patches, not updated
    // at run time, were left standing.
    EXPECT_FLOAT_EQ(s.scene.foliage->Types[1].DensityAdjustment, 0.5f);
    EXPECT_FLOAT_EQ(s.GrassCullDistance(), 100);
    EXPECT_FLOAT_EQ(s.FadeStart(), start);
    EXPECT_FLOAT_EQ(s.FadeEnd(), end);
}

TEST(QualityLevels, PickingTheCurrentLevelAgainAppliesNothing) {
    QualityScene s({Level{2, false, 100, 1, false}});
    s.scene.Frames(2);
    s.quality.SetLevel(0);
    // With no material listed, the refresh for 300 has nothing to write to. The fade end stays at
    // 80, where the refresh for rebuild distance 100 put it.
    EXPECT_TRUE(PelmoQualitySettings::GrassFadingMaterials().empty());
    PelmoQualitySettings::RefreshGrassSettings(300);
    EXPECT_FLOAT_EQ(s.FadeEnd(), 80);
}

TEST(QualityLevels, AnEmptyLevelListAppliesNothing) {
    engine::QualitySettings::SetQualityLevel(1);
    QualityScene s({});
    s.scene.Frames(2);
    s.quality.SetLevel(0);
    s.quality.SetLevel(-1);
    s.quality.SetLevel(3);
    // Index 0 is just the resting value here; with an empty list it names no level.
    EXPECT_EQ(s.quality.CurrentLevel(), 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(s.scene.cameraObject->GetComponent<SetLayerCullDistances>(), nullptr);
    EXPECT_FLOAT_EQ(s.scene.foliage->Types[0].DensityAdjustment, 1);
    EXPECT_FLOAT_EQ(s.FadeEnd(), 80);
}

TEST(QualityLevels, SetLevelOutsideTheListDoesNothing) {
    QualityScene s({Level{2, false, 100, 1, false}, Level{1, true, 40, 0.5f, false}});
    s.scene.Frames(1);
    // One below the list, the first index past its two entries, and one far beyond. Taking the
    // second level would show as a grass distance of 40 instead of 100.
    for (int index : {-1, 2, 99}) s.quality.SetLevel(index);
    EXPECT_EQ(s.quality.CurrentLevel(), 0);
    EXPECT_FALSE(s.scene.foliage->Types[0].ForceDisableShadows);
    EXPECT_FLOAT_EQ(s.GrassCullDistance(), 100);
}

TEST(QualityLevels, ATypeWithForcedOffShadowsCastsInNoBand) {
    auto material = std::make_shared<engine::Material>();
    Scene scene{1000, 64, 16, {QualityScene::Grass("Blade", material, false, PatchType::GrassPatch)}};
    scene.MoveCameraTo(500, 500);
    scene.Frames(4);
    PelmoBatchedFoliage_PatchesHolder* holder = scene.foliage->Types[0].PatchesHolder.get();
    ASSERT_NE(holder, nullptr);
    const int cell = 8 * 16 + 8;
    // The patch is checked before its component is asked for, so an unbuilt patch fails the
    // assertion below instead of crashing the test.
    auto* culling = scene.Patch(0, cell) ? scene.Patch(0, cell)->GetComponent<PatchCulling>() : nullptr;
    ASSERT_NE(culling, nullptr);
    ASSERT_FALSE(culling->DetailPatches.empty());
    auto shadowMode = [&] { return culling->DetailPatches.front()->shadowCastingMode; };

    // Cull is called with a band directly, so the result does not depend on the camera. Band 1
    // casts shadows at first, which shows that the Off results below come from the flag.
    holder->Cull(cell, 1);
    EXPECT_EQ(shadowMode(), engine::ShadowCastingMode::On);
    scene.foliage->Types[0].ForceDisableShadows = true;
    for (int band : {0, 1, 2}) {
        holder->Cull(cell, band);
        EXPECT_EQ(shadowMode(), engine::ShadowCastingMode::Off) << "band " << band;
    }
}

// Layer 31 has 400, beyond the far clip of 300, and still keeps it: a distance is replaced for
// being zero, not limited to the far clip.
TEST(LayerCullDistances, ZerosBecomeTheFarClipAndOthersStay) {
    auto& object = engine::SceneObject::Create("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.farClipPlane = 300;
    auto& distances = object.AddComponent<SetLayerCullDistances>();
    distances.LayerDistances[3] = 25;
    distances.LayerDistances[31] = 400;
    engine::World::RunPendingStarts();
    EXPECT_EQ(distances.Camera(), &camera);
    EXPECT_FLOAT_EQ(camera.layerCullDistances[0], 300);
    EXPECT_FLOAT_EQ(camera.layerCullDistances[3], 25);
    EXPECT_FLOAT_EQ(camera.layerCullDistances[30], 300);
    EXPECT_FLOAT_EQ(camera.layerCullDistances[31], 400);
    // The start writes the filled-in distance back to the component's own list as well as to the
    // camera.
    EXPECT_FLOAT_EQ(distances.LayerDistances[0], 300);
}

}  // namespace
