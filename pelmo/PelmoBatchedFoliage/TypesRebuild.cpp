/*
 * Spreads a rebuild of a terrain area over several frames, using the component's one job for a
 * single patch at a time. Construction only stores the request; the first MoveNext() claims the
 * job through Begin(). Later calls advance through the patches, y fastest, until the area is done
 * or the component's version no longer matches the one taken at the start.
 */
#include "pelmo/PelmoBatchedFoliage/TypesRebuild.h"

#include "pelmo/BatchUpdateJob.h"

namespace Korvane::Pelmo {

TypesRebuild::TypesRebuild(PelmoBatchedFoliage& foliage, int64_t typeMask, PatchRect uvRect, PatchType patchType)
    : m_Foliage(&foliage), m_TypeMask(typeMask), m_Area(uvRect), m_PatchType(patchType) {}

bool TypesRebuild::Begin() {
    m_Started = true;
    PelmoBatchedFoliage& foliage = *m_Foliage;
    if (!foliage.RecreateDataArrays(false)) return false;
    foliage.OverlapCheck();
    myVersion = foliage.m_CurrentUpdateRoutineVersion;
    const PelmoBatchedFoliage::PatchRange range = foliage.RangeOf(m_Area);
    xs = range.xs, xe = range.xe, ys = range.ys, ye = range.ye;
    // An empty area starts no job: its first patch may not exist.
    if (range.empty()) {
        foliage.m_CurrentUpdateRoutineVersion = 0;
        return false;
    }
    n = (xe - xs) * (ye - ys);
    ii = xs;
    jj = ys;
    StartCurrent();
    return true;
}

void TypesRebuild::StartCurrent() {
    m_Foliage->Job().Start(ii * m_Foliage->PatchesResolution + jj, m_TypeMask, m_PatchType);
}

bool TypesRebuild::MoveNext() {
    if (!m_Foliage) return false;
    PelmoBatchedFoliage& foliage = *m_Foliage;
    if (!m_Started) {
        if (!Begin()) return false;
    } else if (foliage.m_CurrentUpdateRoutineVersion != myVersion) {
        return false;  // a newer rebuild owns the job now
    }
    BatchUpdateJob& job = foliage.Job();
    // A loop, because a job just started may already be complete, and such patches should not cost
    // a frame each.
    while (job.JobComplete()) {
        if (++jj >= ye) {
            jj = ys;
            ++ii;
        }
        if (ii >= xe) {
            foliage.m_CurrentUpdateRoutineVersion = 0;
            m_Progress = 1;
            return false;
        }
        StartCurrent();
    }
    job.Update(foliage.RuntimeFrameBudget);
    // Counts the patches before the current one. For x 2 to 4 and y 1 to 4, n is 6; at (3, 2) this
    // is 2 + 3 - 1 = 4, so 4/6.
    m_Progress = static_cast<float>(jj + (ye - ys) * (ii - xs) - ys) / static_cast<float>(n);
    return true;
}

// Taking the pointer by value keeps the rebuild alive in the coroutine between frames.
engine::Routine TypesRebuild::Run(std::unique_ptr<TypesRebuild> rebuild) {
    while (rebuild->MoveNext()) co_await engine::NextFrame{};
}

}  // namespace Korvane::Pelmo
