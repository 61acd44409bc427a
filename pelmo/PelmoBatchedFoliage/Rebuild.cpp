// PelmoBatchedFoliage: the rebuild and type-data operations the painters and quality levels use.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"
#include "engine/Terrain/TerrainData.h"
#include "pelmo/BatchUpdateJob.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoBatchedFoliage/TypesRebuild.h"
#include "pelmo/PelmoFoliageDefinition.h"

namespace Korvane::Pelmo {

// Rounds the start down and the end up, so a patch the rectangle only touches in part is included;
// ends are exclusive. With 16 patches, x 0.3 and width 0.1 span 4.8 to 6.4, giving patches 4, 5
// and 6.
PelmoBatchedFoliage::PatchRange PelmoBatchedFoliage::RangeOf(PatchRect uvRect) const {
    const float res = static_cast<float>(std::max(0, PatchesResolution));
    auto bound = [&](float t, bool up) {
        // NaN passes through clamp unchanged and has no defined conversion to int, so it becomes 0
        // first.
        const float c = (std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f)) * res;
        return static_cast<int>(up ? std::ceil(c) : std::floor(c));
    };
    return {bound(uvRect.x, false), bound(uvRect.x + uvRect.width, true), bound(uvRect.y, false),
            bound(uvRect.y + uvRect.height, true)};
}

// Claims the shared job for a new rebuild. Raising the version above 0 turns IsStreaming() off and
// makes a step-wise rebuild holding the previous number stop at its next step.
void PelmoBatchedFoliage::OverlapCheck() {
    if (m_CurrentUpdateRoutineVersion > 0) {
        engine::Log::Warning("PELMO: UpdateTypes called while another update is in progress. Cancelling previous update.");
        if (m_Updater) m_Updater->CancelJob();
    } else if (enabled() && engine::Application::isPlaying()) {
        if (m_Updater) m_Updater->CancelJob();
    }
    ++m_CurrentUpdateRoutineVersion;
}

void PelmoBatchedFoliage::UpdateTypesSync(int64_t typeMask, PatchRect uvRect, PatchType type) {
    if (!RecreateDataArrays(false)) return;  // nothing to build on
    OverlapCheck();
    BatchUpdateJob& job = Job();
    const PatchRange range = RangeOf(uvRect);
    for (int x = range.xs; x < range.xe; ++x)
        for (int y = range.ys; y < range.ye; ++y) {
            job.Start(x * PatchesResolution + y, typeMask, type);
            // Without a time limit one call is expected to finish the patch, since the next pass
            // starts the same job on another.
            job.Update(std::numeric_limits<float>::infinity());
        }
    // Version 0 means no rebuild is running, which lets streaming resume.
    m_CurrentUpdateRoutineVersion = 0;
}

std::unique_ptr<TypesRebuild> PelmoBatchedFoliage::UpdateTypesRoutine(int64_t typeMask, PatchRect uvRect, PatchType patchType) {
    return std::make_unique<TypesRebuild>(*this, typeMask, uvRect, patchType);
}

void PelmoBatchedFoliage::CancelPendingRebuild() {
    if (m_Updater) m_Updater->CancelJob();
}

void PelmoBatchedFoliage::ClearType(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= TypeCount()) return;
    // Cancelled first, so the job is not left working on a patch that the loop removes.
    if (m_Updater) m_Updater->CancelJob();
    FoliageType& type = Types[static_cast<size_t>(typeIndex)];
    const int res = PatchesResolution;
    for (int x = 0; x < res; ++x)
        for (int y = 0; y < res; ++y) {
            ClearPatch(x * res + y, type, true);
            // Marks the type as unbuilt here, so its cleared patches count as still to be built.
            MarkValidity(x * res + y, typeIndex, false);
        }
}

void PelmoBatchedFoliage::SetTypeData(int x, int y, int typeIndex, bool value) {
    if (const engine::TerrainData* data = terrainData()) SetTypeData(*data, x, y, typeIndex, value);
}

void PelmoBatchedFoliage::SetTypeData(const engine::TerrainData& data, int x, int y, int typeIndex, bool value) {
    if (!DataHolder || x < 0 || y < 0 || x >= data.detailWidth() || y >= data.detailHeight()) return;
    DataHolder->SetAllowed(PelmoBatchedFoliage_TypeDataHolder::CellIndex(x, y, data.detailWidth()), typeIndex, value);
}

void PelmoBatchedFoliage::SetTypeDataRect(int xStart, int yStart, int detailIndex, const std::vector<std::vector<int>>& data) {
    const engine::TerrainData* terrain = terrainData();  // looked up once: a rect is many cells
    if (!terrain) return;
    for (size_t j = 0; j < data.size(); ++j)
        for (size_t i = 0; i < data[j].size(); ++i)
            if (data[j][i] >= 0)
                SetTypeData(*terrain, xStart + static_cast<int>(i), yStart + static_cast<int>(j), detailIndex, data[j][i] != 0);
}

void PelmoBatchedFoliage::CopyData(const PelmoBatchedFoliage_TypeDataHolder& otherData) {
    if (!DataHolder) RecreateDataArrays(false);
    // Only the total number of cells is compared, not the width and height behind it.
    if (!DataHolder || DataHolder->Data.size() != otherData.Data.size()) {
        engine::Log::Warning("PELMO: Cannot copy data: incompatible resolutions (" + sceneObject().name() + ")");
        return;
    }
    // Replaces the contents and keeps the holder object, so everyone sharing it sees the new data.
    DataHolder->Data = otherData.Data;
}

namespace {

// Drops bit `index` of a mask; the bits above move down by one (bit 63 keeps its value).
int64_t RemoveBit(int64_t mask, int index) {
    // For index 1, mask 1011 keeps its low bit 1, and the shifted 101 supplies the bits from 1 up,
    // giving 101.
    const int64_t above = static_cast<int64_t>(~uint64_t{0} << (index % 64));
    return (mask & ~above) | (above & (mask >> 1));
}

}  // namespace

void PelmoBatchedFoliage::Remove(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Types.size()) return;
    if (m_Updater) m_Updater->CancelJob();
    // Its patches and holder go with it, so nothing is left drawn that no type owns.
    FoliageType& removed = Types[static_cast<size_t>(index)];
    const int cells = static_cast<int>(m_PatchesValidity.size());
    // Runs before the erase, because the entry is needed to find its patches and `removed` dangles
    // afterwards.
    for (int patch = 0; patch < cells; ++patch) ClearPatch(patch, removed, true);
    DestroyHolder(removed);
    Types.erase(Types.begin() + index);
    RecreateDataArrays(false);
    if (index >= PelmoBatchedFoliage_TypeDataHolder::MaxTypes) return;  // an ignored type owns no bit
    if (DataHolder)
        for (int64_t& mask : DataHolder->Data) mask = RemoveBit(mask, index);
    // Later types have moved down one index, so both sets of masks must shift with them or each
    // bit would describe the wrong type.
    for (int64_t& mask : m_PatchesValidity) mask = RemoveBit(mask, index);
}

std::string PelmoBatchedFoliage::GetTypeName(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Types.size()) return "invalid";
    const FoliageType& type = Types[static_cast<size_t>(index)];
    std::string name = type.Name();
    // Reached by a definition with an empty name; an entry without one already has "-none-" and
    // gives, at index 3, "-none-(#3)".
    if (name.empty()) {
        if (type.PatchPrefab().IsValid()) name = type.PatchPrefab().name();
        else if (type.InstancePrefab().IsValid()) name = type.InstancePrefab().name();
        else name = "Type";
    }
    return name + "(#" + std::to_string(index) + ")";
}

}  // namespace Korvane::Pelmo
