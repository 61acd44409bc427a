#pragma once
// BatchUpdateJob: builds the foliage of one patch, type by type, and stops when its time budget
// is spent; the next Update resumes at the cell where it stopped. The instances of a type come
// from the lattice noise of the cell coordinates and the component's seed, so the same seed,
// terrain and type data always give the same patch.
#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Scene/Ref.h"
#include "pelmo/Constants/PatchType.h"
#include "pelmo/MeshBuilder.h"
#include "pelmo/PatchBuilder.h"
#include "pelmo/PelmoBatchedFoliage.h"

namespace Korvane::Pelmo {

class BatchUpdateJob {
public:
    explicit BatchUpdateJob(PelmoBatchedFoliage& foliage);

    bool JobComplete() const { return m_Complete; }
    void Start(int patchIndex, int64_t mask, PatchType type);  // does no work
    // Works while fewer than maxMs whole milliseconds have passed (a budget of 0 does nothing);
    // returns the whole milliseconds spent.
    float Update(float maxMs);
    // Milliseconds of a steady clock; replaceable, so a test can step time.
    using MillisecondClock = std::function<int64_t()>;
    void SetClock(MillisecondClock clock) { m_Clock = std::move(clock); }
    void CancelJob();  // drops the unfinished type's partial instances; its bit stays set

    int PatchIndex() const { return m_PatchIndex; }
    int PlacesToFill() const { return m_PlacesToFill; }  // of the type being built

private:
    bool DoUpdate(float maxMs);
    void PrepareType(int typeIndex);
    bool BuildSomeMeshes(float maxMs);
    void PlaceInstance(int x, int y, const FoliageType& type, glm::vec3 center);
    void FinishType();
    engine::SceneObject* InstantiatePrefab(glm::vec3 pos, glm::quat rotation, glm::vec3 scale);
    bool Matches(const FoliageType& type) const;
    int64_t ElapsedMs() const;
    bool CellAllows(int x, int y, int typeIndex) const;

    PelmoBatchedFoliage& m_Foliage;
    engine::TerrainData* m_TerrainData;
    MillisecondClock m_Clock;
    int64_t m_Stopwatch = 0;  // the clock's reading when the current Update began
    int m_PatchIndex = 0;
    int64_t m_Mask = 0;
    int m_TypeIndex = 0;
    bool m_TypeInProgress = false;
    bool m_Complete = true;
    int m_PlacesLeft = 0;
    int m_XStart = 0, m_XEnd = 0, m_YStart = 0, m_YEnd = 0;
    int m_Stepx = 1, m_Stepy = 1;
    int m_XCell = 0, m_YCell = 0;
    int m_PlacesToFill = 0;
    PatchRect m_PatchRect;
    glm::mat4 m_RotOffset{1.0f};
    engine::Ref<engine::SceneObject> m_PatchRootObject;
    PatchType patchType = PatchType::All;
    MeshBuilder m_MeshBuilder;
    PatchBuilder m_PatchBuilder;
};

}  // namespace Korvane::Pelmo
