#pragma once
// PelmoBatchedFoliage: on a terrain, covers it with foliage at run time. The terrain is cut into
// PatchesResolution² patches; per patch a mask says which types are still to be built. Every
// frame the patches near the main camera are built (by the one BatchUpdateJob, within
// RuntimeFrameBudget milliseconds) and those out of range destroyed.
//
// Patch index = x * PatchesResolution + y (x along the terrain's x axis, y along z). Types
// beyond the 64th are ignored: a mask cannot tell them apart.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "pelmo/Constants/PatchType.h"
#include "pelmo/PelmoBatchedFoliage/FoliageType.h"
#include "pelmo/PelmoBatchedFoliage_TypeDataHolder.h"

namespace engine {
class Terrain;
class TerrainData;
}  // namespace engine

namespace Korvane::Pelmo {

class BatchUpdateJob;
class TypesRebuild;

struct PatchRect {  // normalized terrain coordinates
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class PelmoBatchedFoliage : public engine::Component {
public:
    static constexpr const char* RootName = "GrassPatcher";

    // --- Settings --------------------------------------------------------------------------
    int PatchesResolution = 16;       // patches per side
    int RandomSeed = 0;               // 0: a random seed at creation
    float RuntimeFrameBudget = 16;    // milliseconds of building per frame
    float GrassRebuildDistance = 80;  // world units
    float RuntimeRebuildDistance = 80;  // GrassRebuildDistance + 20, every frame
    float MeshScaleMultiplier = 1;
    float RuntimeDensityMultiplier = 1;
    std::vector<FoliageType> Types;
    std::shared_ptr<PelmoBatchedFoliage_TypeDataHolder> DataHolder;
    int MaxDetailResolution = 0;  // recorded at creation, not read
    float TerrainHeigth = 0;      // recorded at creation, not read
    float TerrainPatchesRatio = 0.002f;
    float PatchesMultiplier = 0;
    float DefaultDetailResolution = 1024;
    float DefaultPatchesResolution = 16;

    // --- Geometry ----------------------------------------------------------------------------
    PatchRect GetPatchRect(int x, int y) const;
    glm::vec3 UvToTerrain(glm::vec2 uv) const;  // the terrain's local frame, on its surface
    engine::Terrain* terrain() const;
    engine::TerrainData* terrainData() const;  // null without a terrain or data
    int TypeCount() const;  // the types told apart by the masks: at most 64

    // --- Patches (for the job and the culling) -------------------------------------------------
    void MarkValidity(int patchIndex, int typeIndex, bool valid);  // valid: built
    int64_t PatchMask(int patchIndex) const;  // 0 outside the grid
    engine::SceneObject* ResetPatchObject(int patchIndex, int typeIndex);  // emptied, ready to fill
    engine::SceneObject* GetPatchObject(int patchIndex, const FoliageType& type) const;
    bool ClearPatch(int patchIndex, FoliageType& type, bool alsoDestroyPatch);
    void DestroyChildren(engine::SceneObject& patch) const;  // deferred while playing
    bool RecreateDataArrays(bool fromValidate);  // false without a terrain and its data
    void RecreatePatchesValidity(bool newResolution);
    void RunDestroy(bool newResolution, bool destroyAll);

    // --- Streaming -----------------------------------------------------------------------------
    void DoUpdate();  // one frame's streaming step
    int RingCount(PatchType kind) const;  // rings built around the camera cell, plus the cell
    const std::vector<int>& GrassListPatch() const { return m_GrassListPatch; }
    bool IsStreaming() const { return isRebuild && m_CurrentUpdateRoutineVersion == 0; }
    float LastFrameBuildMs() const { return m_LastFrameBuildMs; }  // building time of the last step

    // --- Rebuild and type data -----------------------------------------------------------------
    void UpdateTypesSync(int64_t typeMask, PatchRect uvRect, PatchType type);
    // Step-wise rebuild within the frame budget; MoveNext until it returns false.
    std::unique_ptr<TypesRebuild> UpdateTypesRoutine(int64_t typeMask, PatchRect uvRect, PatchType patchType);
    void CancelPendingRebuild();
    void ClearType(int typeIndex);
    void SetTypeData(int x, int y, int typeIndex, bool value);
    // data[j][i] >= 0 sets cell (xStart + i, yStart + j) to data != 0; negative leaves it.
    void SetTypeDataRect(int xStart, int yStart, int detailIndex, const std::vector<std::vector<int>>& data);
    void CopyData(const PelmoBatchedFoliage_TypeDataHolder& otherData);
    void Remove(int index);
    std::string GetTypeName(int index) const;
    int CurrentUpdateRoutineVersion() const { return m_CurrentUpdateRoutineVersion; }
    BatchUpdateJob& Job();  // the one job, made on first need

    PelmoBatchedFoliage();
    ~PelmoBatchedFoliage() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend class TypesRebuild;
    struct PatchRange {
        int xs = 0, xe = 0, ys = 0, ye = 0;
        bool empty() const { return xs >= xe || ys >= ye; }
    };
    struct KeepRect {
        int xMin = 0, xMax = -1, yMin = 0, yMax = -1;
        bool Contains(int x, int y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
    };

    void SetTypeData(const engine::TerrainData& data, int x, int y, int typeIndex, bool value);
    bool Usable() const { return terrainData() != nullptr; }
    bool GridMatches() const { return m_ValidityResolution == PatchesResolution; }
    PatchRange RangeOf(PatchRect uvRect) const;
    void OverlapCheck();
    void DestroyObject(engine::SceneObject* object, bool immediate) const;
    void DestroyHolder(FoliageType& type);
    PelmoBatchedFoliage_PatchesHolder& CreateHolder(int typeIndex);
    bool TryBuildPatchRuntime(int x, int y, float& budget, PatchType kind);
    bool TryBuildPatchCycle(int cx, int cy, float& budget, PatchType kind);
    bool TryDestroyPatchCycle(int cx, int cy, PatchType kind);
    bool TryDestroyPatchRuntime(int patchIndex, const KeepRect& keep, PatchType kind);
    float RunJob(float budget);

    engine::Ref<engine::Terrain> m_Terrain;
    std::vector<int64_t> m_PatchesValidity;  // [x * res + y]
    int m_ValidityResolution = 0;            // the grid's side; 0 while there is none
    std::unique_ptr<BatchUpdateJob> m_Updater;
    engine::Ref<engine::SceneObject> m_GrassPatcher;
    int m_CurrentUpdateRoutineVersion = 0;
    std::vector<int> m_GrassListPatch;
    std::vector<int> m_DynamicListPatch;
    bool isRebuild = false;
    bool m_ResetDuringWalk = false;  // a destroy walk found the grid replaced under it
    bool m_WarnedTooManyTypes = false;
    float m_LastFrameBuildMs = 0;
};

}  // namespace Korvane::Pelmo
