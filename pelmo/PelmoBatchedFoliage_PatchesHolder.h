#pragma once
// PelmoBatchedFoliage_PatchesHolder: one foliage type's patch objects, one slot per patch of
// the grid, and while playing their culling by distance from the main camera: a merged holder
// hides patches beyond the far threshold; grass patches keep drawing and lose their shadows
// nearer than the near threshold.
#include <memory>
#include <vector>

#include "engine/Culling/CullingGroup.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "pelmo/PatchCullData.h"

namespace Korvane::Pelmo {

class PatchCulling;
class PelmoBatchedFoliage;

class PelmoBatchedFoliage_PatchesHolder : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> PatchObjects;  // by patch index
    bool MergeGeometry = false;
    engine::Ref<engine::SceneObject> FoliageHolder;
    std::vector<engine::Ref<PatchCulling>> PelmoPatches;  // in the order they were finished

    void Initialize(PelmoBatchedFoliage* foliage);  // once
    void SetupCullingGroup(float halfDistance, float maxDistance);
    void PrepareCull(int patchIndex, PelmoBatchedFoliage* foliage);  // a patch was finished
    void Cull(int objIndex, int distance);  // applies band 0, 1 or 2 to one patch
    void UpdateCullDistances(float halfDistance, float maxDistance);
    void AddObject(int patchIndex, engine::SceneObject* object);
    void AddPelmoPatch(PatchCulling* patch);
    void RemovePelmoPatch(PatchCulling* patch);  // its first occurrence
    void DestroyPatches();

    const engine::CullingGroup* CullingGroup() const { return m_Culling.get(); }
    bool IsInitialized() const { return m_Initialized; }

protected:
    void Update() override;  // measures the bands from the main camera
    void OnDestroy() override { m_Culling.reset(); }

private:
    void OnPatchCullingStateChanged(const engine::CullingGroupEvent& event) { Cull(event.index, event.currentDistance); }
    engine::SceneObject* PatchObject(int index) const;
    bool ShadowsForcedOff() const;  // the type's quality level keeps its shadows off

    std::vector<PatchCullData> m_PatchCull;
    std::unique_ptr<engine::CullingGroup> m_Culling;
    engine::Ref<PelmoBatchedFoliage> m_BatchedFoliage;
    int m_LayerIndex = -1;
    int m_SpheresCount = 0;
    bool m_Initialized = false;
    engine::ShadowCastingMode m_DefaultShadowMode = engine::ShadowCastingMode::On;
};

}  // namespace Korvane::Pelmo
