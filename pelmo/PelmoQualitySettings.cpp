#include "pelmo/PelmoQualitySettings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Core/QualitySettings.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Shader.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/UI/ImmediateGui.h"
#include "pelmo/PatchCulling.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoBatchedFoliage_PatchesHolder.h"
#include "pelmo/SetLayerCullDistances.h"

namespace Korvane::Pelmo {

namespace {

struct FadingMaterials {
    std::vector<std::shared_ptr<engine::Material>> list;
};
// Kept in the engine context, so all quality settings objects of one context share this list.
std::vector<std::shared_ptr<engine::Material>>& Fading() { return engine::Context::Current().Get<FadingMaterials>().list; }

// Moves the fade's end and keeps the authored start-to-end ratio. A new end of 0 or less, or a
// material without a fade end to take the ratio from, would make the values NaN or negative:
// the material then keeps its start (held inside the new end) or its values altogether.
void RescaleFade(engine::Material& material, float end) {
    if (!(end > 0)) return;
    const float oldEnd = material.GetFloat(PelmoQualitySettings::FadeEndName);
    const float start = material.GetFloat(PelmoQualitySettings::FadeStartName);
    // A fade from 30 to 60 moved to an end of 100 starts at 30 / 60 * 100 = 50.
    const float newStart = oldEnd > 0 ? start / oldEnd * end : std::clamp(start, 0.0f, end);
    material.SetFloat(PelmoQualitySettings::FadeStartName, newStart);
    material.SetFloat(PelmoQualitySettings::FadeEndName, end);
}

// The range check comes before the shift, since shifting by a negative count or by 32 and more is
// undefined.
bool OnLayers(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

}  // namespace

// This is the live list, not a copy: SetLevel clears it.
const std::vector<std::shared_ptr<engine::Material>>& PelmoQualitySettings::GrassFadingMaterials() { return Fading(); }

// Returns an index into Levels, or -1 when there are none. With levels 1 and 3 and engine level 2,
// both are 1 away and level 3 wins, in whichever order they are listed.
int PelmoQualitySettings::GetMatchingLevel(int engineQualityLevel) const {
    long long best = INT_MAX;
    int result = -1;
    for (size_t i = 0; i < Levels.size(); ++i) {
        // Widened before subtracting, so that extreme level numbers cannot overflow.
        const long long diff = static_cast<long long>(Levels[i].QualityLevel) - engineQualityLevel;
        // Nearer wins; on a tie a level at or above the engine's wins, the last of them.
        if (std::llabs(diff) < std::llabs(best) || (diff >= 0 && std::llabs(diff) == std::llabs(best))) {
            best = diff;
            result = static_cast<int>(i);
        }
    }
    return result;
}

// Null before a level is chosen, or when Levels has become shorter than the chosen index. Callers
// treat null as "everything changed".
const PelmoQualitySettings::QualityLevelData* PelmoQualitySettings::Current() const {
    if (m_CurrentLevel < 0 || static_cast<size_t>(m_CurrentLevel) >= Levels.size()) return nullptr;
    return &Levels[static_cast<size_t>(m_CurrentLevel)];
}

void PelmoQualitySettings::Start() {
    const int match = GetMatchingLevel(engine::QualitySettings::GetQualityLevel());
    if (match < 0) {
        engine::Log::Warning("PELMO: PelmoQualitySettings has no levels; the grass keeps its own settings");
        return;
    }
    // Set before the call, so the level is compared with itself there and finds no difference; the
    // force flag is what makes the settings apply.
    m_CurrentLevel = match;
    SetLevel(Levels[static_cast<size_t>(match)], true);
}

void PelmoQualitySettings::SetLevel(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Levels.size()) return;
    const QualityLevelData level = Levels[static_cast<size_t>(index)];  // a copy: the list may change under it
    SetLevel(level, false);
    // Updated last, because SetLevel still needs the old level for its comparisons.
    m_CurrentLevel = index;
}

void PelmoQualitySettings::SetLevel(const QualityLevelData& levelData, bool force) {
    engine::QualitySettings::SetQualityLevel(levelData.QualityLevel);
    // Emptied first, so materials of a former level do not linger; ApplyGrassSettings fills it
    // again.
    Fading().clear();
    for (PelmoBatchedFoliage* foliage : engine::World::FindObjectsOfType<PelmoBatchedFoliage>())
        ApplyGrassSettings(*foliage, levelData, force);

    const QualityLevelData* cur = Current();
    // The same test as for the distance in ApplyGrassSettings, so whenever this branch runs, the
    // materials have just been collected.
    if (force || !cur || levelData.GrassDrawDistance != cur->GrassDrawDistance) {
        ApplyCameraDistances(levelData.GrassDrawDistance);
        for (auto& material : Fading()) RescaleFade(*material, levelData.GrassDrawDistance);
    }
    if (force || !cur || levelData.DisableTerrainTesselation != cur->DisableTerrainTesselation) {
        if (levelData.DisableTerrainTesselation) engine::Shader::EnableKeyword(DisableTesselationKeyword);
        else engine::Shader::DisableKeyword(DisableTesselationKeyword);
    }
}

// Changes the cull distance of the grass layers only; the other layers keep what the record holds.
void PelmoQualitySettings::ApplyCameraDistances(float distance) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("PELMO: no main camera; the grass layers keep their cull distances");
        return;
    }
    auto* record = camera->GetComponent<SetLayerCullDistances>();
    if (!record) {
        record = &camera->sceneObject().AddComponent<SetLayerCullDistances>();
        // A new record starts from the camera's present distances, otherwise writing the array
        // back below would lose those of the other layers.
        record->LayerDistances = camera->layerCullDistances;
        record->ApplyToEditorCamera = true;
    }
    // The component's own array is the one changed, so it records the grass distances too.
    auto& distances = record->LayerDistances;
    for (int layer = 0; layer < engine::Camera::LayerCount; ++layer)
        if (OnLayers(GrassLayers, layer)) distances[static_cast<size_t>(layer)] = distance;
    camera->layerCullDistances = distances;
}

// Compares with the level still current, so it must run before m_CurrentLevel moves on.
void PelmoQualitySettings::ApplyGrassSettings(PelmoBatchedFoliage& foliage, const QualityLevelData& levelData, bool force) {
    const QualityLevelData* cur = Current();
    const bool densityChanged = force || !cur || levelData.GrassDensityMultiplier != cur->GrassDensityMultiplier;
    const bool shadowsChanged = !cur || levelData.DisableGrassShadows != cur->DisableGrassShadows;
    const bool distanceChanged = force || !cur || levelData.GrassDrawDistance != cur->GrassDrawDistance;
    // Leaves before the cancel below, so a pending rebuild survives a switch that does not concern
    // the grass.
    if (!densityChanged && !shadowsChanged && !distanceChanged) return;

    foliage.CancelPendingRebuild();
    for (int t = 0; t < foliage.TypeCount(); ++t) {
        FoliageType& type = foliage.Types[static_cast<size_t>(t)];
        const engine::Template prefab = type.PatchPrefab();
        // Types without a patch prefab, or with one outside the grass layers, keep their own
        // settings.
        if (!prefab.IsValid() || !OnLayers(GrassLayers, prefab.Inspect().layer())) continue;

        const auto* renderer = prefab.InspectComponent<engine::MeshRenderer>();
        const std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
        auto& fading = Fading();
        // Several types can share a material; it is listed once.
        if (material && material->shader == GrassWindShader && std::find(fading.begin(), fading.end(), material) == fading.end())
            fading.push_back(material);

        // The prefab's mode is the base for both old and new, so turning shadows back on restores
        // that mode rather than plain On. For a prefab that casts none, both are Off and the
        // patches are touched only by force.
        const engine::ShadowCastingMode mode = renderer ? renderer->shadowCastingMode : engine::ShadowCastingMode::On;
        const engine::ShadowCastingMode newMode = levelData.DisableGrassShadows ? engine::ShadowCastingMode::Off : mode;
        const engine::ShadowCastingMode oldMode = cur && cur->DisableGrassShadows ? engine::ShadowCastingMode::Off : mode;
        type.ForceDisableShadows = levelData.DisableGrassShadows;
        type.DensityAdjustment = levelData.GrassDensityMultiplier;
        // The new density is set before the clear. Types that do not update at run time are not
        // cleared.
        if (densityChanged && type.UpdateAtRuntime()) foliage.ClearType(t);

        PelmoBatchedFoliage_PatchesHolder* holder = type.PatchesHolder.get();
        if ((newMode != oldMode || force) && holder)
            for (auto& patch : holder->PelmoPatches)
                if (patch) patch->ShadowCastingMode(newMode);

        if (distanceChanged && type.RuntimeCulling()) {
            const float s = type.ShadowCullDistance(), c = type.CullDistance();
            type.OverrideCullDistance = levelData.GrassDrawDistance;
            foliage.GrassRebuildDistance = levelData.GrassDrawDistance;
            // A type without a far band has no ratio to keep: its near band closes.
            const float half = c > 0 ? s / c * levelData.GrassDrawDistance : 0.0f;
            if (holder) holder->UpdateCullDistances(half, levelData.GrassDrawDistance);
        }
    }
}

// Ends the fade FadeMargin before the given distance, whereas SetLevel puts the end at the draw
// distance itself.
void PelmoQualitySettings::RefreshGrassSettings(float GrassDrawDistance) {
    auto& fading = Fading();
    if (fading.empty()) return;
    const float target = GrassDrawDistance - FadeMargin;
    if (!(target > 0)) return;  // no fade end to give: the materials keep theirs
    // The first material stands for the list, since rescaling gives them all the same end;
    // repeated calls with one distance stop here.
    if (fading.front()->GetFloat(FadeEndName) == target) return;
    for (auto& material : fading) RescaleFade(*material, target);
}

void PelmoQualitySettings::Update() {
    // The slots are reused in a ring, so the array covers the last FrameTimeCount frames. Unscaled
    // time keeps slow motion or a pause out of the frame rate.
    m_Times[static_cast<size_t>(engine::Time::frameCount() % FrameTimeCount)] = engine::Time::unscaledDeltaTime();
}

void PelmoQualitySettings::LateUpdate() {
    // The tab key is read inside OnGUI, so it has no effect while ShowGui is off.
    if (ShowGui) OnGUI();
}

void PelmoQualitySettings::OnGUI() {
    if (engine::Input::GetKeyDown("tab")) {
        m_GuiVisible = !m_GuiVisible;
        return;
    }
    if (!m_GuiVisible) return;
    using engine::ImmediateGui;
    // Low on the left edge: below the game's money and gems, above its bottom row of controls.
    const float height = static_cast<float>(engine::Screen::height());
    ImmediateGui::BeginArea({0, std::max(0.0f, height - 230 - height * 0.14f), 200, 230});
    ImmediateGui::BeginVertical();
    ImmediateGui::Label("Press TAB to hide");
    ImmediateGui::Label("Select quality level");
    for (size_t i = 0; i < Levels.size(); ++i) {
        const std::string number = std::to_string(i);
        const std::string caption = static_cast<int>(i) == m_CurrentLevel ? ">> " + number + " <<" : number;
        if (ImmediateGui::Button(caption, 32)) SetLevel(static_cast<int>(i));
        ImmediateGui::Space(6);
    }
    const float slowest = *std::max_element(m_Times.begin(), m_Times.end());
    // Before the first frames every time is zero: show 0 rather than infinity.
    const long fps = slowest > 0 ? std::lround(1000.0f / (slowest * 1000.0f)) : 0;
    ImmediateGui::Label("FPS: " + std::to_string(fps));
    ImmediateGui::BeginHorizontal();
    ImmediateGui::EndHorizontal();
    ImmediateGui::EndVertical();
    ImmediateGui::EndArea();
}

}  // namespace Korvane::Pelmo
