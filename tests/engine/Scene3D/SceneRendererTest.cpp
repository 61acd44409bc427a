#include <gtest/gtest.h>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/DebugLines.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/Light.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Scene3D/SceneRenderer.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiBuilder.h"

namespace engine {
namespace {

// SetSubMeshCount comes before SetTriangles, which addresses the sub-meshes by index, and the
// bounds are recalculated after the vertices they enclose. The sub-meshes share the same three
// vertices.
std::shared_ptr<Mesh> Triangle(int subMeshes = 1) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetSubMeshCount(subMeshes);
    for (int i = 0; i < subMeshes; ++i) mesh->SetTriangles({0, 1, 2}, i);
    mesh->RecalculateBounds();
    return mesh;
}

class SceneRendererTest : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(800, 600);
        camera = &SceneObject::Create("Camera").AddComponent<Camera>();
        camera->transform().localPosition = {0, 0, -10};
    }
    // Gives the object a mesh but no material; the tests still expect one draw from such a
    // renderer.
    MeshRenderer& Renderer(const std::string& name, glm::vec3 position = {0, 0, 0}) {
        SceneObject& o = SceneObject::Create(name);
        o.transform().localPosition = position;
        o.AddComponent<MeshFilter>().mesh = Triangle();
        return o.AddComponent<MeshRenderer>();
    }
    DrawList Build() {
        DrawList list;
        SceneRenderer::Build(list);
        return list;
    }
    Camera* camera = nullptr;
};

// Each renderer but the first breaks a single rule, so one mesh in the pass means that every rule
// was applied on its own.
TEST_F(SceneRendererTest, DrawsOnlyActiveEnabledVisibleRenderers) {
    MeshRenderer& shown = Renderer("Shown");
    Renderer("Inactive").sceneObject().SetActive(false);
    Renderer("Disabled").SetEnabled(false);
    MeshRenderer& masked = Renderer("Masked");
    masked.sceneObject().SetLayer(4);
    camera->cullingMask = ~(1u << 4);
    MeshRenderer& far = Renderer("Far", {0, 0, 100});
    far.sceneObject().SetLayer(2);
    // The camera is at z = -10 and Far at z = 100, so the distance of 110 exceeds the layer's
    // limit of 50.
    camera->layerCullDistances[2] = 50.0f;
    Renderer("ShadowOnly").shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    SceneObject::Create("NoMesh").AddComponent<MeshRenderer>();

    DrawList list = Build();
    ASSERT_EQ(list.passes.size(), 1u);
    ASSERT_EQ(list.passes[0].meshes.size(), 1u);
    EXPECT_EQ(list.passes[0].meshes[0].model, shown.transform().localToWorldMatrix());
    EXPECT_EQ(list.screenWidth, 800);
    EXPECT_EQ(list.screenHeight, 600);
}

// The camera looks along +z from z = -10: what lies outside its view, or is too small to cover a
// pixel where it stands, is not drawn; the sun's shadow pass still takes what casts into the view.
TEST_F(SceneRendererTest, DrawsOnlyWhatTheViewHoldsAndTheShadowKeepsItsOwnCasters) {
    MeshRenderer& ahead = Renderer("Ahead");
    MeshRenderer& behind = Renderer("Behind", {0, 3, -12});
    MeshRenderer& aside = Renderer("Aside", {40, 0, 0});
    Renderer("TinyFarAway", {0, 0, 300}).transform().localScale = glm::vec3(0.1f);
    MeshRenderer& bigFarAway = Renderer("BigFarAway", {0, 0, 300});
    SceneObject& sunObject = SceneObject::Create("Sun");
    sunObject.transform().SetLocalEulerAngles({30, 0, 0});  // from behind the eye, low
    sunObject.AddComponent<Light>().shadows = LightShadows::Soft;

    const ScenePass pass = Build().passes.at(0);
    ASSERT_EQ(pass.meshes.size(), 2u);
    EXPECT_EQ(pass.meshes[0].model, ahead.transform().localToWorldMatrix());
    EXPECT_EQ(pass.meshes[1].model, bigFarAway.transform().localToWorldMatrix());
    bool behindCasts = false, asideCasts = false;
    for (const MeshDraw& d : pass.shadow.casters) {
        behindCasts |= d.model == behind.transform().localToWorldMatrix();
        asideCasts |= d.model == aside.transform().localToWorldMatrix();
    }
    EXPECT_TRUE(behindCasts) << "behind and above the eye, its shadow falls into the view";
    EXPECT_FALSE(asideCasts) << "its shadow falls beside the view";
}

TEST_F(SceneRendererTest, OneDrawPerMaterialedSubMesh) {
    MeshRenderer& r = Renderer("Multi");
    r.GetComponent<MeshFilter>()->mesh = Triangle(3);
    // Draws stop at the smaller of the two counts, here two materials for three sub-meshes.
    r.materials = {std::make_shared<Material>(), std::make_shared<Material>()};
    DrawList list = Build();
    ASSERT_EQ(list.passes[0].meshes.size(), 2u);  // the third sub-mesh has no material
    EXPECT_EQ(list.passes[0].meshes[1].subMesh, 1);
    EXPECT_EQ(list.passes[0].meshes[1].material, r.materials[1]);
}

TEST_F(SceneRendererTest, CamerasDrawTargetsFirstThenScreenByDepth) {
    Camera& overlay = SceneObject::Create("Overlay").AddComponent<Camera>();
    overlay.depth = 5.0f;
    overlay.clearFlags = CameraClearFlags::Depth;
    Camera& photo = SceneObject::Create("Photo").AddComponent<Camera>();
    photo.targetTexture = std::make_shared<RenderTexture>(64, 64);
    photo.SetEnabled(false);
    // The camera is disabled, so its pass comes from this request alone and is used up by the next
    // Build.
    photo.Render();  // once

    DrawList first = Build();
    // The order is photo, the fixture's camera, then the overlay, whose depth of 5 puts it last.
    ASSERT_EQ(first.passes.size(), 3u);
    EXPECT_EQ(first.passes[0].camera.target, photo.targetTexture);
    EXPECT_EQ(first.passes[1].camera.target, nullptr);
    EXPECT_TRUE(first.passes[1].camera.clear);
    EXPECT_FALSE(first.passes[2].camera.clear);  // the overlay keeps what is drawn below

    EXPECT_EQ(Build().passes.size(), 2u);  // the one-off render is gone
}

TEST_F(SceneRendererTest, LightsFillTheSunAndSpot) {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.transform().SetLocalEulerAngles({90, 0, 0});  // straight down
    // The light's type is left at its default, which feeds the sun. The pitch of 90 turns forward
    // from +z to -y.
    sun.AddComponent<Light>().intensity = 0.5f;
    SceneObject& torch = SceneObject::Create("Torch");
    torch.transform().localPosition = {1, 2, 3};
    Light& spot = torch.AddComponent<Light>();
    spot.type = LightType::Spot;
    spot.range = 7.0f;
    // Copies the pass, since the DrawList returned by Build is gone at the end of this statement.
    ScenePass pass = Build().passes.at(0);
    EXPECT_NEAR(pass.sun.direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(pass.sun.intensity, 0.5f);
    EXPECT_TRUE(pass.spot.enabled);
    EXPECT_EQ(pass.spot.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(pass.spot.range, 7.0f);
}

TEST_F(SceneRendererTest, ACamerasOwnLampLightsItsPassOnly) {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.transform().SetLocalEulerAngles({90, 0, 0});
    sun.AddComponent<Light>().intensity = 0.5f;
    SceneObject& portrait = SceneObject::Create("Portrait");
    portrait.transform().SetLocalEulerAngles({0, 180, 0});  // looks along -z
    Camera& photo = portrait.AddComponent<Camera>();
    photo.targetTexture = std::make_shared<RenderTexture>(32, 32);
    photo.SetEnabled(false);
    portrait.AddComponent<Light>().intensity = 2.0f;
    photo.Render();
    portrait.SetActive(false);  // as between portraits: the lamp still lights the one-off pass

    DrawList list = Build();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_EQ(list.passes[0].sun.intensity, 2.0f);
    EXPECT_NEAR(list.passes[0].sun.direction.z, -1.0f, 1e-5f);
    EXPECT_EQ(list.passes[1].sun.intensity, 0.5f);  // the screen keeps the sun

    sun.SetActive(false);
    portrait.SetActive(true);
    // The photo camera is still disabled, so at(0) is the screen pass. With the sun inactive it
    // falls back to the default SunLight, although the lamp is active again.
    EXPECT_EQ(Build().passes.at(0).sun.intensity, SunLight{}.intensity);  // the lamp never lights the screen
}

TEST_F(SceneRendererTest, UiFollowsCanvasSortOrderAfterThe3D) {
    // Drawn first but sorted above: its quad must come last.
    auto top = UI::UiBuilder::Canvas("Top", 10);
    top.Child("Red").Stretch().Image(nullptr, Color::Red());
    auto bottom = UI::UiBuilder::Canvas("Bottom", 0);
    bottom.Child("Green").Stretch().Image(nullptr, Color::Green());
    bottom.Child("Hidden").Stretch().Image(nullptr, Color::Blue()).Active(false);
    DrawList list = Build();
    // Two and not three, because an inactive element gives no quad.
    ASSERT_EQ(list.ui.size(), 2u);
    EXPECT_EQ(list.ui[0].corners[0].color, Color::Green());
    EXPECT_EQ(list.ui[1].corners[0].color, Color::Red());
    // A stretched image fills the canvas, so corner 2 lands at the screen size from SetUp.
    EXPECT_EQ(list.ui[1].corners[2].position, glm::vec2(800, 600));
}

TEST_F(SceneRendererTest, CanvasGroupAlphaFadesAndZeroHides) {
    auto canvas = UI::UiBuilder::Canvas("Canvas");
    auto panel = canvas.Child("Panel");
    panel.Stretch().Group(0.5f).Image(nullptr, Color::White());
    DrawList list = Build();
    ASSERT_EQ(list.ui.size(), 1u);
    // White has alpha 1, so the group's 0.5 comes through as 1 * 0.5.
    EXPECT_EQ(list.ui[0].corners[0].color.a, 0.5f);
    panel.object().GetComponent<UI::CanvasGroup>()->alpha = 0.0f;
    // At zero no quad is made at all, rather than a fully transparent one.
    EXPECT_TRUE(Build().ui.empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SceneRendererFrameTest, FrameLoopHandsTheSceneToTheBackEnd) {
    Screen::SetSize(640, 480);
    SceneObject::Create("Camera").AddComponent<Camera>();
    auto canvas = UI::UiBuilder::Canvas("Canvas");
    canvas.Child("Panel").Stretch().Image(nullptr);
    HeadlessBackend backend;
    backend.RecordFrames(true);
    ASSERT_TRUE(backend.Init());
    Frame::Run(backend);
    EXPECT_EQ(backend.Recorder().LastStats().passes, 1);
    EXPECT_EQ(backend.Recorder().LastStats().uiQuads, 1);
    EXPECT_EQ(SceneRenderer::LastStats().drawCalls, backend.Recorder().LastStats().drawCalls);
    EXPECT_GT(SceneRenderer::LastStats().drawCalls, 0);
    backend.Shutdown();
}

// Unless asked to record, a headless frame builds no list: no passes, no UI, no one-off renders
// kept for later, and the frame's debug lines and panels are dropped with it.
TEST(SceneRendererFrameTest, HeadlessFramesBuildNothingUnlessAskedToRecord) {
    Screen::SetSize(640, 480);
    SceneObject::Create("Camera").AddComponent<Camera>();
    auto& portrait = SceneObject::Create("Portrait").AddComponent<Camera>();
    portrait.targetTexture = std::make_shared<RenderTexture>(32, 32);
    portrait.SetEnabled(false);
    auto canvas = UI::UiBuilder::Canvas("Canvas");
    canvas.Child("Panel").Stretch().Image(nullptr);
    HeadlessBackend backend;
    ASSERT_TRUE(backend.Init());
    portrait.Render();
    Frame::Run(backend);
    EXPECT_EQ(backend.Recorder().FrameCount(), 0);
    EXPECT_EQ(backend.RenderedFrames(), 1);
    EXPECT_TRUE(SceneRenderer::Frame().passes.empty());
    EXPECT_TRUE(SceneRenderer::Frame().ui.empty());
    EXPECT_EQ(SceneRenderer::LastStats().drawCalls, 0);

    // The one-off render asked before the skipped frame does not come back later.
    backend.RecordFrames(true);
    Frame::Run(backend);
    EXPECT_EQ(backend.Recorder().FrameCount(), 1);
    EXPECT_EQ(backend.Recorder().LastStats().passes, 1);
    backend.Shutdown();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SceneRendererLinesTest, DebugLinesShowForOneFrameInDevelopmentBuilds) {
    SceneObject::Create("Camera").AddComponent<Camera>();
    Application::SetDevelopmentBuild(true);
    DebugLines::Draw({0, 0, 0}, {1, 0, 0}, Color::Red());
    DrawList list;
    SceneRenderer::Build(list);
    ASSERT_EQ(list.passes.size(), 1u);
    EXPECT_EQ(list.passes[0].lines.size(), 1u);
    // The same list is passed again, so Build has to replace the old passes and not add to them;
    // otherwise passes[0] would still hold the red line.
    SceneRenderer::Build(list);
    EXPECT_TRUE(list.passes[0].lines.empty());  // one frame only

    Application::SetDevelopmentBuild(false);
    DebugLines::Draw({0, 0, 0}, {1, 0, 0});
    SceneRenderer::Build(list);
    EXPECT_TRUE(list.passes[0].lines.empty());
    EXPECT_EQ(DebugLines::Pending(), 0u);  // dropped, not piling up
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Which renderers cast the sun's shadow in a pass, and which passes have one at all.
TEST_F(SceneRendererTest, TheSunsShadowTakesTheCastersTouchingItsFrustum) {
    camera->transform().localPosition = {0, 2, -10};
    SceneObject& sunObject = SceneObject::Create("Sun");
    sunObject.transform().SetLocalEulerAngles({60, 30, 0});
    Light& sun = sunObject.AddComponent<Light>();
    // A new light casts no shadows by default, so the frustum stays invalid until shadows is set.
    EXPECT_FALSE(Build().passes.at(0).shadow.frustum.IsValid()) << "a sun without shadows has no shadow map";
    sun.shadows = LightShadows::Soft;

    MeshRenderer& caster = Renderer("Caster");
    MeshRenderer& off = Renderer("Off", {1, 0, 0});
    off.shadowCastingMode = ShadowCastingMode::Off;
    MeshRenderer& only = Renderer("ShadowOnly", {2, 0, 0});
    only.shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    MeshRenderer& glass = Renderer("Glass", {3, 0, 0});
    auto clear = std::make_shared<Material>();
    clear->SetMainColor({0.5f, 0.7f, 0.9f, 0.4f});
    glass.SetMaterial(clear);
    // At z = 500 it lies outside the shadow frustum but is still drawn, so it counts among the
    // meshes and not the casters.
    Renderer("FarAway", {0, 0, 500});

    const ScenePass pass = Build().passes.at(0);
    ASSERT_TRUE(pass.shadow.frustum.IsValid());
    // Of the five renderers, Off is left out by its mode, Glass by its material with alpha 0.4 and
    // FarAway by its position. The two that remain are in order of creation.
    ASSERT_EQ(pass.shadow.casters.size(), 2u);
    EXPECT_EQ(pass.shadow.casters[0].model, caster.transform().localToWorldMatrix());
    EXPECT_EQ(pass.shadow.casters[1].model, only.transform().localToWorldMatrix());
    EXPECT_EQ(pass.meshes.size(), 4u) << "a shadow-only renderer is not drawn, the others are";

    // A portrait camera lit by its own lamp has no sun and so no sun shadow.
    SceneObject& portrait = SceneObject::Create("Portrait");
    Camera& photo = portrait.AddComponent<Camera>();
    photo.targetTexture = std::make_shared<RenderTexture>(32, 32);
    // It sits on the camera's own object, so it lights that camera's pass and does not replace the
    // sun of the screen pass.
    portrait.AddComponent<Light>();
    const DrawList list = Build();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_FALSE(list.passes[0].shadow.frustum.IsValid());
    EXPECT_TRUE(list.passes[1].shadow.frustum.IsValid());
}

// A draw is marked for the shadow lookup only where a caster's shadow can fall on it.
TEST_F(SceneRendererTest, OnlyDrawsAShadowCanReachLookItUp) {
    camera->transform().localPosition = {0, 2, -10};
    SceneObject& sunObject = SceneObject::Create("Sun");
    sunObject.transform().SetLocalEulerAngles({60, 30, 0});
    sunObject.AddComponent<Light>().shadows = LightShadows::Soft;
    MeshRenderer& caster = Renderer("Caster");
    MeshRenderer& refuses = Renderer("Refuses", {0.2f, 0, 0});
    refuses.receiveShadows = false;
    refuses.shadowCastingMode = ShadowCastingMode::Off;
    MeshRenderer& far = Renderer("Far", {0, 30, 60});  // in view, past the shadow distance
    far.shadowCastingMode = ShadowCastingMode::Off;

    const ScenePass pass = Build().passes.at(0);
    auto receives = [&](const MeshRenderer& r) {
        for (const MeshDraw& d : pass.meshes)
            if (d.model == r.transform().localToWorldMatrix()) return d.receivesShadow;
        ADD_FAILURE() << r.sceneObject().name() << " is not drawn";
        return false;
    };
    EXPECT_TRUE(receives(caster)) << "a caster shades itself";
    EXPECT_FALSE(receives(refuses)) << "a renderer that receives no shadows";
    EXPECT_FALSE(receives(far));
}

}  // namespace
}  // namespace engine
