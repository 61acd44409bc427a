/*
 * Keeps one foliage type's patches in slots and, during play, switches their rendering or shadows
 * by distance band from the main camera. Initialize finds the type that refers back to this
 * holder, derives two distances and has SetupCullingGroup lay one sphere over each grid cell. From
 * then on Update feeds the camera to the culling group, whose band changes arrive in Cull. A
 * sphere's index doubles as the index into PatchObjects, so both must number the grid alike. A
 * finished patch has to be in its slot before PrepareCull, which looks it up there.
 */
#include "pelmo/PelmoBatchedFoliage_PatchesHolder.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Terrain/TerrainData.h"
#include "pelmo/PatchCulling.h"
#include "pelmo/PelmoBatchedFoliage.h"

namespace Korvane::Pelmo {

void PelmoBatchedFoliage_PatchesHolder::Initialize(PelmoBatchedFoliage* foliage) {
    if (m_Initialized) return;
    // Set before the lookups, so a failed attempt is not repeated by later calls; only PrepareCull
    // clears the flag again.
    m_Initialized = true;
    if (!foliage) foliage = GetComponentInParent<PelmoBatchedFoliage>(true);
    if (!foliage) {
        engine::Log::Error("PELMO: PelmoBatchedFoliage_PatchesHolder cannot find parent PelmoBatchedFoliage script. Disabling.");
        SetEnabled(false);
        return;
    }
    m_BatchedFoliage = foliage;
    m_LayerIndex = -1;
    for (int t = 0; t < foliage->TypeCount(); ++t)
        if (foliage->Types[static_cast<size_t>(t)].PatchesHolder.get() == this) m_LayerIndex = t;
    if (m_LayerIndex < 0) {
        engine::Log::Error("PELMO: PelmoBatchedFoliage_PatchesHolder cannot find its corresponding layer. Disabling.");
        SetEnabled(false);
        return;
    }
    // Outside play no culling group is made, and PrepareCull, Update and UpdateCullDistances then
    // do nothing because m_Culling is null.
    if (!engine::Application::isPlaying()) return;
    const FoliageType& type = foliage->Types[static_cast<size_t>(m_LayerIndex)];
    if (const auto* renderer = type.PatchPrefab().IsValid() ? type.PatchPrefab().InspectComponent<engine::MeshRenderer>() : nullptr)
        m_DefaultShadowMode = renderer->shadowCastingMode;
    // The entries start without a renderer, and Cull skips such patches until PrepareCull fills
    // them in.
    if (MergeGeometry) m_PatchCull.assign(PatchObjects.size(), PatchCullData{});
    float nearDistance = type.ShadowCullDistance();
    float farDistance = type.CullDistance();
    if (type.OverrideCullDistance > 0) {
        farDistance = type.OverrideCullDistance;
        // Scales the near distance by the same ratio as the far one: shadow distance 50, cull
        // distance 200 and an override of 100 give 25. A cull distance of 0 gives 0 instead of a
        // division by zero.
        nearDistance = type.CullDistance() > 0 ? type.OverrideCullDistance * type.ShadowCullDistance() / type.CullDistance() : 0.0f;
    }
    SetupCullingGroup(nearDistance, farDistance);
}

void PelmoBatchedFoliage_PatchesHolder::SetupCullingGroup(float halfDistance, float maxDistance) {
    m_Culling.reset();
    const engine::TerrainData* data = m_BatchedFoliage ? m_BatchedFoliage->terrainData() : nullptr;
    if (!data) return;
    const int res = std::max(0, m_BatchedFoliage->PatchesResolution);
    const float cellX = data->size.x / static_cast<float>(res);
    const float cellZ = data->size.z / static_cast<float>(res);
    // Half the cell's diagonal, so a sphere at the centre reaches the corners on the ground plane:
    // a 30 by 40 cell gets radius 25.
    const float radius = 0.5f * std::sqrt(cellX * cellX + cellZ * cellZ);
    const glm::vec3 origin = transform().position();
    std::vector<engine::BoundingSphere> spheres;
    spheres.reserve(static_cast<size_t>(res) * static_cast<size_t>(res));
    // x is the outer loop, so cell (x, y) becomes sphere x * res + y: at resolution 4, cell (2, 1)
    // is sphere 9. Changing the nesting would send band changes to the wrong patches.
    for (int x = 0; x < res; ++x)
        for (int y = 0; y < res; ++y) {
            const glm::vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(res), (static_cast<float>(y) + 0.5f) / static_cast<float>(res));
            spheres.push_back({origin + m_BatchedFoliage->UvToTerrain(uv), radius});
        }
    m_Culling = std::make_unique<engine::CullingGroup>();
    // Counted before the vector is moved into the group; PrepareCull compares patch indices with
    // it.
    m_SpheresCount = static_cast<int>(spheres.size());
    if (engine::Camera* camera = engine::Camera::main()) {
        m_Culling->SetDistanceReferencePoint(&camera->transform());
        m_Culling->targetCamera = camera;
    }
    m_Culling->SetBoundingSpheres(std::move(spheres));
    m_Culling->onStateChanged = [this](const engine::CullingGroupEvent& e) { OnPatchCullingStateChanged(e); };
    m_Culling->SetBoundingDistances({halfDistance, maxDistance});
}

void PelmoBatchedFoliage_PatchesHolder::Update() {
    if (!m_Culling) return;
    // Read anew on each update, so a change of main camera is followed. With no main camera the
    // group keeps the reference it had.
    if (engine::Camera* camera = engine::Camera::main()) {
        m_Culling->SetDistanceReferencePoint(&camera->transform());
        m_Culling->targetCamera = camera;
    }
    m_Culling->Update();
}

void PelmoBatchedFoliage_PatchesHolder::PrepareCull(int patchIndex, PelmoBatchedFoliage* foliage) {
    Initialize(foliage);
    if (!m_Culling) return;
    if (patchIndex >= m_SpheresCount) {  // the grid grew: measure the new one
        m_Initialized = false;
        Initialize(foliage);
        if (!m_Culling) return;
    }
    engine::SceneObject* patch = PatchObject(patchIndex);
    if (MergeGeometry && patch) {
        // AddObject may have lengthened PatchObjects since Initialize sized this array. The
        // renderer must be stored before the Cull call below, which reads it from here.
        if (m_PatchCull.size() < PatchObjects.size()) m_PatchCull.resize(PatchObjects.size());
        m_PatchCull[static_cast<size_t>(patchIndex)].Renderer = patch->GetComponent<engine::MeshRenderer>();
    }
    // Applies the patch's present band at once, without waiting for the group to report a change.
    Cull(patchIndex, m_Culling->GetDistance(patchIndex));
}

engine::SceneObject* PelmoBatchedFoliage_PatchesHolder::PatchObject(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= PatchObjects.size()) return nullptr;
    return PatchObjects[static_cast<size_t>(index)].get();
}

void PelmoBatchedFoliage_PatchesHolder::Cull(int objIndex, int distance) {
    engine::SceneObject* patch = PatchObject(objIndex);
    if (!patch) return;
    if (MergeGeometry) {
        if (static_cast<size_t>(objIndex) >= m_PatchCull.size()) return;
        engine::MeshRenderer* renderer = m_PatchCull[static_cast<size_t>(objIndex)].Renderer.get();
        if (!renderer) return;
        // Two thresholds make three bands: with 25 and 100, a patch at 60 is in band 1 and stays
        // visible, one at 150 is in band 2 and is hidden.
        renderer->SetEnabled(distance < 2);
    } else if (!patch->GetComponent<PatchCulling>()) {
        return;
    }
    // A type the quality level keeps without shadows casts none in any band.
    if (auto* culling = patch->GetComponent<PatchCulling>())
        culling->ShadowCastingMode(distance == 0 || ShadowsForcedOff() ? engine::ShadowCastingMode::Off : m_DefaultShadowMode);
}

bool PelmoBatchedFoliage_PatchesHolder::ShadowsForcedOff() const {
    const PelmoBatchedFoliage* foliage = m_BatchedFoliage.get();
    // The index was found in Initialize, so it is checked against the present number of types
    // before use.
    if (!foliage || m_LayerIndex < 0 || m_LayerIndex >= foliage->TypeCount()) return false;
    return foliage->Types[static_cast<size_t>(m_LayerIndex)].ForceDisableShadows;
}

void PelmoBatchedFoliage_PatchesHolder::UpdateCullDistances(float halfDistance, float maxDistance) {
    if (m_Initialized && m_Culling) m_Culling->SetBoundingDistances({halfDistance, maxDistance});
}

void PelmoBatchedFoliage_PatchesHolder::AddObject(int patchIndex, engine::SceneObject* object) {
    if (patchIndex < 0) return;
    // Slots skipped by the growth stay empty, and PatchObject returns null for them. An object
    // already in the slot is replaced, not destroyed.
    if (static_cast<size_t>(patchIndex) >= PatchObjects.size()) PatchObjects.resize(static_cast<size_t>(patchIndex) + 1);
    PatchObjects[static_cast<size_t>(patchIndex)] = object;
}

void PelmoBatchedFoliage_PatchesHolder::AddPelmoPatch(PatchCulling* patch) { PelmoPatches.emplace_back(patch); }

void PelmoBatchedFoliage_PatchesHolder::RemovePelmoPatch(PatchCulling* patch) {
    auto it = std::find_if(PelmoPatches.begin(), PelmoPatches.end(), [&](const auto& p) { return p.get() == patch; });
    if (it != PelmoPatches.end()) PelmoPatches.erase(it);
}

void PelmoBatchedFoliage_PatchesHolder::DestroyPatches() {
    // References that no longer resolve are skipped. Only PelmoPatches is emptied here; the slots
    // in PatchObjects are left as they are.
    for (auto& patch : PelmoPatches)
        if (patch) patch->DestroyPatch();
    PelmoPatches.clear();
}

}  // namespace Korvane::Pelmo
