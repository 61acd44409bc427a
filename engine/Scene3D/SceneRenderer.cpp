#include "engine/Scene3D/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Core/Context.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/DebugLines.h"
#include "engine/Render/Frustum.h"
#include "engine/Render/ShadowReach.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/Light.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/ImmediateGui.h"
#include "engine/UI/UiMeshBuilder.h"

namespace engine {

namespace {

// What every camera pass of a frame shares, gathered in one walk of the scene.
struct Drawable {
    const MeshRenderer* renderer;
    std::shared_ptr<Mesh> mesh;
    glm::mat4 model;
    Bounds bounds;  // world space
    int layer;
    bool shown;     // false: casts a shadow only
    bool casts;
};

// The lights, cameras and renderers are raw pointers, good only while the scene stays unchanged.
// Build refills the shared snapshot before it reads it.
struct SceneSnapshot {
    Light* sun = nullptr;
    Light* spot = nullptr;
    std::vector<Drawable> drawables;  // hierarchy order
    std::vector<Camera*> cameras;     // active ones, hierarchy order
};

struct SceneRendererState {
    DrawList frame;
    RenderStats stats;
    std::vector<Ref<Camera>> pending;
    SceneSnapshot scene;                // reused each frame, so the walk allocates nothing
    std::vector<Camera*> screenCameras;
    ShadowFitSettings shadowSettings;
    ShadowReach shadowReach;            // of the pass being built
};

SceneRendererState& State() { return Context::Current().Get<SceneRendererState>(); }

void TakeSnapshot(SceneSnapshot& snapshot) {
    snapshot.sun = snapshot.spot = nullptr;
    snapshot.drawables.clear();
    snapshot.cameras.clear();
    auto& asLight = ComponentCast<Light>::Table();
    auto& asRenderer = ComponentCast<MeshRenderer>::Table();
    auto& asCamera = ComponentCast<Camera>::Table();
    auto add = [&](Component* c) {
        const uint32_t type = ComponentType::Of(*c);
        if (Light* l = asLight(c, type)) {
            if (!l->isActiveAndEnabled() || l->GetComponent<Camera>()) return;  // a camera's own lamp lights it alone
            // Picks the slot by type and fills it only while empty, so the first matching light in
            // hierarchy order wins.
            Light*& slot = l->type == LightType::Directional ? snapshot.sun : snapshot.spot;
            if (!slot) slot = l;
        } else if (MeshRenderer* r = asRenderer(c, type)) {
            if (!r->isActiveAndEnabled()) return;
            const MeshFilter* filter = r->GetComponent<MeshFilter>();
            if (!filter || !filter->mesh || filter->mesh->VertexCount() == 0) return;
            const ShadowCastingMode mode = r->shadowCastingMode;
            // The matrix and box are computed once here for all passes. ShadowsOnly gives shown
            // false and casts true, Off gives the reverse, and the other modes set both.
            snapshot.drawables.push_back(Drawable{r, filter->mesh, r->transform().localToWorldMatrix(), r->bounds(),
                                                  r->sceneObject().layer(), mode != ShadowCastingMode::ShadowsOnly,
                                                  mode != ShadowCastingMode::Off});
        } else if (Camera* camera = asCamera(c, type)) {
            // Taken without a check of the enabled flag; Build makes that check before it adds a
            // pass.
            snapshot.cameras.push_back(camera);
        }
    };
    for (auto& root : World::RootsView())
        root->Walk(false, [&](const SceneObject& o) {
            for (auto& c : o.AllComponents()) add(c.get());
            return true;
        });
}

void AddDrawable(std::vector<MeshDraw>& out, const Drawable& d, bool receivesShadow = true) {
    const auto& materials = d.renderer->materials;
    if (materials.empty()) {
        out.push_back(MeshDraw{d.mesh, d.model, nullptr, -1, d.renderer->propertyBlock(), receivesShadow});
        return;
    }
    int count = std::min(d.mesh->SubMeshCount(), static_cast<int>(materials.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(MeshDraw{d.mesh, d.model, materials[static_cast<size_t>(i)], i, d.renderer->propertyBlock(), receivesShadow});
}

// The sun's shadow in this pass, fitted to what the camera sees; a camera's own lamp casts none.
// `reach` learns where the casters are.
void AddShadow(ScenePass& pass, const Camera& camera, const SceneSnapshot& scene, ShadowReach& reach) {
    const Light* sun = scene.sun;
    if (!sun || sun->shadows == LightShadows::None) return;
    pass.shadow.frustum = ShadowFrustum::Fit(pass.camera.view, pass.camera.projection, pass.sun.direction,
                                             SceneRenderer::ShadowSettings());
    if (!pass.shadow.frustum.IsValid()) return;
    reach.Reset(pass.shadow.frustum, camera.transform().position());
    for (const Drawable& d : scene.drawables)
        if (d.casts && camera.ShouldDraw(d.layer, 0.0f) && pass.shadow.frustum.Intersects(d.bounds) &&
            pass.shadow.frustum.CastsIntoView(d.bounds)) {
            AddDrawable(pass.shadow.casters, d);
            reach.AddCaster(d.bounds);
        }
    // See-through surfaces (glass) let the sun through.
    std::erase_if(pass.shadow.casters, [](const MeshDraw& m) { return m.material && m.material->color().a < 1.0f; });
}

// Returns true when the sun lights the pass, false when the camera's own lamp does.
bool Illuminate(ScenePass& pass, const Camera& camera, const SceneSnapshot& scene) {
    // A directional light on the camera's own object replaces the sun in its passes, whatever
    // the object's state: a portrait camera stays inactive between its one-off renders.
    const Light* lamp = camera.GetComponent<Light>();
    // A disabled light or a spot light on the camera's object does not count as its lamp, and the
    // pass falls back to the scene's sun.
    if (lamp && (!lamp->enabled() || lamp->type != LightType::Directional)) lamp = nullptr;
    // With neither a lamp nor a sun, pass.sun keeps the values the pass was created with.
    if (const Light* sun = lamp ? lamp : scene.sun) {
        pass.sun.direction = sun->transform().forward();
        pass.sun.color = sun->color;
        pass.sun.intensity = sun->intensity;
        pass.sun.ambient = sun->ambient;
    }
    // The scene's spot light is added whether a lamp or the sun lights the pass.
    if (const Light* spot = scene.spot) {
        pass.spot.enabled = true;
        pass.spot.position = spot->transform().position();
        pass.spot.direction = spot->transform().forward();
        pass.spot.color = spot->color;
        pass.spot.intensity = spot->intensity;
        pass.spot.range = spot->range;
        pass.spot.spotAngle = spot->spotAngle;
    }
    return lamp == nullptr;
}

void AddPass(DrawList& out, const Camera& camera, const SceneSnapshot& scene) {
    CameraView view;
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.clear = camera.clearFlags == CameraClearFlags::SolidColor;
    view.clearColor = camera.backgroundColor;
    view.target = camera.targetTexture;
    ScenePass& pass = out.AddPass(view);
    ShadowReach& reach = State().shadowReach;
    reach.Reset(ShadowFrustum{}, {});
    if (Illuminate(pass, camera, scene)) AddShadow(pass, camera, scene, reach);
    // Only what the camera's view volume touches is drawn (the shadow pass tests against the
    // light's), and nothing that would cover less than about a pixel.
    const Frustum frustum(view.projection * view.view);
    const float pixelSlope = 2.0f * std::tan(glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.0f)) * 0.5f) /
                             camera.pixelSize().y;
    glm::vec3 eye = camera.transform().position();
    for (const Drawable& d : scene.drawables) {
        if (!d.shown || !frustum.Intersects(d.bounds)) continue;
        const float distance = glm::distance(eye, d.bounds.center);
        if (glm::length(d.bounds.extents) * 2.0f < distance * pixelSlope) continue;
        if (camera.ShouldDraw(d.layer, distance))
            AddDrawable(pass.meshes, d, d.renderer->receiveShadows && reach.Reaches(d.bounds));
    }
}

}  // namespace

// The reference is writable, and a change takes effect in passes added afterwards.
ShadowFitSettings& SceneRenderer::ShadowSettings() { return State().shadowSettings; }

const DrawList& SceneRenderer::Frame() { return State().frame; }

void SceneRenderer::BuildFrame() {
    SceneRendererState& s = State();
    Build(s.frame);
    s.stats = RenderStats::Of(s.frame);
}

void SceneRenderer::SkipFrame() {
    SceneRendererState& s = State();
    s.pending.clear();
    DebugLines::TakeFrame();
    ImmediateGui::TakeFrame();
    if (!s.frame.passes.empty() || !s.frame.ui.empty()) s.frame.Clear();
    s.stats = {};
}

const RenderStats& SceneRenderer::LastStats() { return State().stats; }

void SceneRenderer::RequestRender(Camera& camera) { State().pending.emplace_back(&camera); }

void SceneRenderer::Build(DrawList& out) {
    out.Clear();
    out.screenWidth = Screen::width();
    out.screenHeight = Screen::height();

    SceneSnapshot& scene = State().scene;
    TakeSnapshot(scene);
    std::vector<Ref<Camera>> pending = std::move(State().pending);
    State().pending.clear();
    for (const Ref<Camera>& camera : pending)
        if (camera && camera->targetTexture) AddPass(out, *camera, scene);

    std::vector<Camera*>& screenCameras = State().screenCameras;
    screenCameras.clear();
    for (Camera* c : scene.cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->targetTexture) AddPass(out, *c, scene);
        else screenCameras.push_back(c);
    }
    std::stable_sort(screenCameras.begin(), screenCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    Camera* main = Camera::main();
    size_t mainPass = out.passes.size();
    for (Camera* c : screenCameras) {
        if (c == main) mainPass = out.passes.size();
        AddPass(out, *c, scene);
    }

    // Debug lines show for one frame, in the main camera's view, in development builds only.
    std::vector<DebugLine> lines = DebugLines::TakeFrame();
    if (Application::isDevelopmentBuild() && mainPass < out.passes.size()) out.passes[mainPass].lines = std::move(lines);

    AddUi(out);
}

void SceneRenderer::AddUi(DrawList& out) {
    UI::UiMeshBuilder builder(out.ui, static_cast<float>(out.screenHeight));
    // Debug panels drawn from code this frame go between the screens and the popups over them.
    std::vector<UiQuad> panels = ImmediateGui::TakeFrame();
    bool panelsAdded = false;
    for (UI::Canvas* canvas : UI::Canvas::RootCanvasesInDrawOrder()) {
        if (!panelsAdded && canvas->sortingOrder >= ImmediateGui::PanelSortingOrder) {
            out.ui.insert(out.ui.end(), panels.begin(), panels.end());
            panelsAdded = true;
        }
        canvas->Draw(builder);
    }
    if (!panelsAdded) out.ui.insert(out.ui.end(), panels.begin(), panels.end());
}

}  // namespace engine
