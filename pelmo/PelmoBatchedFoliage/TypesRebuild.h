#pragma once
// TypesRebuild: the step-wise rebuild of an area, one job slice per step within the component's
// frame budget. MoveNext runs one step and returns false when the rebuild is over (finished, or
// a newer rebuild took over); Progress is the share of patches finished before the current one.
#include <cstdint>

#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "pelmo/PelmoBatchedFoliage.h"

namespace Korvane::Pelmo {

class TypesRebuild {
public:
    TypesRebuild(PelmoBatchedFoliage& foliage, int64_t typeMask, PatchRect uvRect, PatchType patchType);

    bool MoveNext();
    float Progress() const { return m_Progress; }

    // Runs a rebuild to its end on a component's routines, one step a frame.
    static engine::Routine Run(std::unique_ptr<TypesRebuild> rebuild);

private:
    bool Begin();
    void StartCurrent();

    engine::Ref<PelmoBatchedFoliage> m_Foliage;
    int64_t m_TypeMask;
    PatchRect m_Area;
    PatchType m_PatchType;
    bool m_Started = false;
    int myVersion = 0;
    int xs = 0, ys = 0, xe = 0, ye = 0;
    int n = 0;
    int ii = 0, jj = 0;
    float m_Progress = 0;
};

}  // namespace Korvane::Pelmo
