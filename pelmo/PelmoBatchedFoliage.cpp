/*
 * Streams foliage patches around the main camera within a time budget per frame. Awake and Start
 * prepare the root, the seed and the grid; DoUpdate then picks patches ring by ring, hands them to
 * one shared BatchUpdateJob and clears those that fell out of range. The masks in
 * m_PatchesValidity link the two sides: a set bit means that the type still has to be built in
 * that patch. Masks and holder slots share the index x * PatchesResolution + y. RunDestroy resets
 * the job, the patch lists and the masks together, because they must agree on the grid.
 */
#include "pelmo/PelmoBatchedFoliage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/BatchUpdateJob.h"
#include "pelmo/PatchCulling.h"
#include "pelmo/PelmoBatchedFoliage_FoliageHolder.h"
#include "pelmo/PelmoBatchedFoliage_PatchesHolder.h"
#include "pelmo/PelmoQualitySettings.h"

namespace Korvane::Pelmo {

// Defined here, where BatchUpdateJob is a complete type, because destroying the unique_ptr in
// m_Updater needs the full class.
PelmoBatchedFoliage::PelmoBatchedFoliage() = default;
PelmoBatchedFoliage::~PelmoBatchedFoliage() = default;

// --- Set-up --------------------------------------------------------------------------------

void PelmoBatchedFoliage::Awake() {
    // A root of this name already in the scene is reused with the pose it has; DoUpdate later
    // corrects its position, but not its rotation or scale.
    m_GrassPatcher = engine::World::FindObject(RootName);
    if (!m_GrassPatcher) {
        auto& root = engine::SceneObject::Create(RootName);
        root.transform().SetPosition(transform().position());
        root.transform().localRotation = transform().rotation();
        root.transform().localScale = transform().localScale;
        m_GrassPatcher = &root;
    }
    m_Terrain = GetComponent<engine::Terrain>();
    if (!m_Terrain) return;  // inert
    if (const engine::TerrainData* data = terrainData()) {
        MaxDetailResolution = data->detailWidth();
        TerrainHeigth = data->size.z;
    }
    // Zero stands for no chosen seed. The drawn value is stored, so patches that are cleared and
    // built again use the same one.
    if (RandomSeed == 0) RandomSeed = engine::Random::Range(0, 2147483647);
    RecreateDataArrays(false);
    RecreatePatchesValidity(false);
}

void PelmoBatchedFoliage::Start() {
    if (!Usable()) return;
    // Removes streamed patches that the holders already had and sets isRebuild, without which
    // DoUpdate builds nothing.
    RunDestroy(false, false);
}

void PelmoBatchedFoliage::Update() {
    if (engine::Application::isPlaying()) DoUpdate();
}

// Before Awake (inside a scene build) the terrain is looked up on the spot, so the builder can
// paint the type masks.
engine::Terrain* PelmoBatchedFoliage::terrain() const { return m_Terrain ? m_Terrain.get() : GetComponent<engine::Terrain>(); }

engine::TerrainData* PelmoBatchedFoliage::terrainData() const {
    engine::Terrain* t = terrain();
    return t && t->terrainData ? t->terrainData.get() : nullptr;
}

// Types past the limit have no bit in the 64-bit masks, so loops over types must use this count
// and not Types.size().
int PelmoBatchedFoliage::TypeCount() const {
    return static_cast<int>(std::min<size_t>(Types.size(), PelmoBatchedFoliage_TypeDataHolder::MaxTypes));
}

// The job is created on first use and then kept, so there is one build in progress at a time.
BatchUpdateJob& PelmoBatchedFoliage::Job() {
    if (!m_Updater) m_Updater = std::make_unique<BatchUpdateJob>(*this);
    return *m_Updater;
}

// --- Geometry --------------------------------------------------------------------------------

PatchRect PelmoBatchedFoliage::GetPatchRect(int x, int y) const {
    // The rectangle is in fractions of the terrain: at resolution 16, patch (4, 8) starts at
    // (0.25, 0.5) and is 0.0625 wide. The minimum of 1 avoids a division by zero.
    const float res = static_cast<float>(std::max(1, PatchesResolution));
    return {static_cast<float>(x) / res, static_cast<float>(y) / res, 1.0f / res, 1.0f / res};
}

// Maps terrain fractions to a position: on a 1000 by 1000 terrain, uv (0.5, 0.25) gives x 500, z
// 250 and the interpolated height there. Without terrain data the result is the origin.
glm::vec3 PelmoBatchedFoliage::UvToTerrain(glm::vec2 uv) const {
    const engine::TerrainData* data = terrainData();
    if (!data) return {0, 0, 0};
    return {uv.x * data->size.x, data->GetInterpolatedHeight(uv.x, uv.y), uv.y * data->size.z};
}

// --- Data arrays and the grid ------------------------------------------------------------------

bool PelmoBatchedFoliage::RecreateDataArrays(bool /*fromValidate*/) {
    const engine::TerrainData* data = terrainData();
    if (!data) {
        engine::Log::Error("PELMO: PelmoBatchedFoliage must be attached to valid terrain object (" + sceneObject().name() + ")");
        return false;
    }
    if (Types.size() > static_cast<size_t>(PelmoBatchedFoliage_TypeDataHolder::MaxTypes) && !m_WarnedTooManyTypes) {
        m_WarnedTooManyTypes = true;
        engine::Log::Warning("PELMO: " + std::to_string(Types.size()) + " foliage types on '" + sceneObject().name() +
                             "': the masks tell 64 apart, the types from the 65th on are ignored");
    }
    if (!DataHolder) {
        DataHolder = std::make_shared<PelmoBatchedFoliage_TypeDataHolder>();
        DataHolder->name = PelmoBatchedFoliage_TypeDataHolder::DefaultName;
    }
    DataHolder->EnsureSize(data->detailWidth(), data->detailHeight());
    if (GridMatches()) return true;
    RecreatePatchesValidity(true);
    // A negative resolution gives 0 slots, because the second factor is 0. Holders with another
    // slot count are dropped, since their indices would point at other cells; ResetPatchObject
    // makes a new holder when one is needed.
    const size_t slots = static_cast<size_t>(PatchesResolution) * static_cast<size_t>(std::max(0, PatchesResolution));
    for (FoliageType& type : Types)
        if (type.PatchesHolder && type.PatchesHolder->PatchObjects.size() != slots) DestroyHolder(type);
    return true;
}

void PelmoBatchedFoliage::RecreatePatchesValidity(bool newResolution) {
    // A grid of another size is replaced too: it would be read past its end.
    if (newResolution || !GridMatches()) {
        const int res = std::max(0, PatchesResolution);
        m_PatchesValidity.assign(static_cast<size_t>(res) * static_cast<size_t>(res), 0);
        m_ValidityResolution = PatchesResolution;
    }
    // All patches start with the same mask, with the bits of the streamed types set. Static types
    // get no bit, so the streaming passes do not start a build for them.
    int64_t mask = 0;
    for (int t = 0; t < TypeCount(); ++t)
        if (Types[static_cast<size_t>(t)].PatchType() != PatchType::StaticPatch) mask |= PelmoBatchedFoliage_TypeDataHolder::TypeBit(t);
    std::fill(m_PatchesValidity.begin(), m_PatchesValidity.end(), mask);
}

// The sense is inverted: valid clears the bit and invalid sets it, as a set bit asks for a build.
// An index outside the grid is ignored.
void PelmoBatchedFoliage::MarkValidity(int patchIndex, int typeIndex, bool valid) {
    if (patchIndex < 0 || static_cast<size_t>(patchIndex) >= m_PatchesValidity.size()) return;
    const int64_t bit = PelmoBatchedFoliage_TypeDataHolder::TypeBit(typeIndex);
    int64_t& mask = m_PatchesValidity[static_cast<size_t>(patchIndex)];
    mask = valid ? (mask & ~bit) : (mask | bit);
}

// An index outside the grid reads as 0, which callers take as nothing to build.
int64_t PelmoBatchedFoliage::PatchMask(int patchIndex) const {
    if (patchIndex < 0 || static_cast<size_t>(patchIndex) >= m_PatchesValidity.size()) return 0;
    return m_PatchesValidity[static_cast<size_t>(patchIndex)];
}

// Takes streaming back to an empty grid with every streamed type marked for building. Static
// patches stay unless destroyAll is set, and destroyAll also turns streaming off through
// isRebuild.
void PelmoBatchedFoliage::RunDestroy(bool newResolution, bool destroyAll) {
    if (m_Updater) m_Updater->CancelJob();  // its patch may be among the destroyed
    for (FoliageType& type : Types)
        if ((destroyAll || type.PatchType() != PatchType::StaticPatch) && type.PatchesHolder) DestroyHolder(type);
    m_GrassListPatch.clear();
    m_DynamicListPatch.clear();
    // Tells a TryDestroyPatchCycle that is still walking one of these lists to stop, since its
    // index no longer fits the emptied list.
    m_ResetDuringWalk = true;
    RecreatePatchesValidity(newResolution);
    m_CurrentUpdateRoutineVersion = 0;
    isRebuild = !destroyAll;
}

void PelmoBatchedFoliage::DestroyObject(engine::SceneObject* object, bool immediate) const {
    if (!object) return;
    if (immediate || !engine::Application::isPlaying()) engine::World::DestroyImmediate(object);
    else engine::World::Destroy(object);
}

void PelmoBatchedFoliage::DestroyChildren(engine::SceneObject& patch) const {
    // The children are collected first, because outside play each one is destroyed at once and the
    // child indices would shift during the loop.
    std::vector<engine::SceneObject*> children;
    for (size_t i = 0; i < patch.childCount(); ++i) children.push_back(patch.GetChild(i));
    for (engine::SceneObject* child : children) DestroyObject(child, false);
}

void PelmoBatchedFoliage::DestroyHolder(FoliageType& type) {
    if (PelmoBatchedFoliage_PatchesHolder* holder = type.PatchesHolder.get()) {
        // The foliage object is reached through the holder, so it has to go before the holder's
        // own object. Both go at once, even while playing.
        DestroyObject(holder->FoliageHolder.get(), true);
        DestroyObject(&holder->sceneObject(), true);
    }
    type.PatchesHolder = nullptr;
}

// --- Patch objects -----------------------------------------------------------------------------

PelmoBatchedFoliage_PatchesHolder& PelmoBatchedFoliage::CreateHolder(int typeIndex) {
    // The index is not checked here; ResetPatchObject has done that. A type gets two objects of
    // the same name: the holder under this component, which is the parent of static patches, and
    // the foliage object under the shared root, which is the parent of streamed ones. They refer
    // to each other, and the slots start out null.
    FoliageType& type = Types[static_cast<size_t>(typeIndex)];
    const std::string name = "FoliageType " + std::to_string(typeIndex);
    auto& holderObject = engine::SceneObject::Create(name, &sceneObject());
    holderObject.transform().localPosition = glm::vec3(0.0f);
    holderObject.transform().localRotation = glm::quat(1, 0, 0, 0);
    auto& holder = holderObject.AddComponent<PelmoBatchedFoliage_PatchesHolder>();
    const int res = std::max(0, PatchesResolution);
    holder.PatchObjects.assign(static_cast<size_t>(res) * static_cast<size_t>(res), nullptr);
    holder.MergeGeometry = type.MergeGeometry();
    auto& foliageObject = engine::SceneObject::Create(name, m_GrassPatcher.get());
    foliageObject.AddComponent<PelmoBatchedFoliage_FoliageHolder>().PatchesHolder = &holder;
    holder.FoliageHolder = &foliageObject;
    type.PatchesHolder = &holder;
    return holder;
}

// Null covers three cases alike: the type has no holder yet, the index is outside its slots, or
// the slot's patch does not exist.
engine::SceneObject* PelmoBatchedFoliage::GetPatchObject(int patchIndex, const FoliageType& type) const {
    const PelmoBatchedFoliage_PatchesHolder* holder = type.PatchesHolder.get();
    if (!holder || patchIndex < 0 || static_cast<size_t>(patchIndex) >= holder->PatchObjects.size()) return nullptr;
    return holder->PatchObjects[static_cast<size_t>(patchIndex)].get();
}

// Gives the job an emptied patch object to fill, reusing the one in the slot or creating it along
// with the holder. The validity bit is left alone, so the caller has to mark the patch once it is
// built.
engine::SceneObject* PelmoBatchedFoliage::ResetPatchObject(int patchIndex, int typeIndex) {
    if (typeIndex < 0 || typeIndex >= TypeCount()) return nullptr;
    FoliageType& type = Types[static_cast<size_t>(typeIndex)];
    if (engine::SceneObject* existing = GetPatchObject(patchIndex, type)) {
        ClearPatch(patchIndex, type, false);
        // A grass patch built again drops its old instances, or they would be doubled.
        if (type.PatchType() == PatchType::GrassPatch) {
            if (auto* culling = existing->GetComponent<PatchCulling>()) {
                type.PatchesHolder->RemovePelmoPatch(culling);
                // Destroyed at once, even while playing, so a lookup later in this frame cannot
                // find the component with the old renderer list.
                engine::World::DestroyImmediate(culling);
            }
            DestroyChildren(*existing);
        }
        return existing;
    }
    PelmoBatchedFoliage_PatchesHolder& holder = type.PatchesHolder ? *type.PatchesHolder : CreateHolder(typeIndex);
    // Checked after the holder exists, because the holder's slot count is the limit.
    if (patchIndex < 0 || static_cast<size_t>(patchIndex) >= holder.PatchObjects.size()) return nullptr;
    engine::SceneObject* parent = type.PatchType() == PatchType::StaticPatch ? &holder.sceneObject() : holder.FoliageHolder.get();
    const engine::Template prefab = type.PatchPrefab();
    engine::SceneObject& patch = prefab.IsValid() ? engine::Instantiate(prefab, parent) : engine::SceneObject::Create("GameObject", parent);
    patch.transform().localPosition = glm::vec3(0.0f);
    patch.transform().localRotation = glm::quat(1, 0, 0, 0);
    patch.SetName(patch.name() + " patch " + std::to_string(patchIndex));
    // A mesh that came with the prefab is dropped, so the patch shows nothing until its own mesh
    // is built.
    if (auto* filter = patch.GetComponent<engine::MeshFilter>()) filter->mesh.reset();
    if (auto* renderer = patch.GetComponent<engine::MeshRenderer>(); renderer && type.ForceDisableShadows)
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    // The slot is filled before ClearPatch runs, because ClearPatch finds the patch through it.
    // For types other than grass that call also removes children that came with the prefab.
    holder.PatchObjects[static_cast<size_t>(patchIndex)] = &patch;
    ClearPatch(patchIndex, type, false);
    return &patch;
}

// Returns false just when there is no patch in the slot. Without alsoDestroyPatch a grass patch is
// left untouched, while other kinds lose their mesh and children but keep the object for reuse.
// The mask is not changed here; TryDestroyPatchRuntime sets the bit again afterwards.
bool PelmoBatchedFoliage::ClearPatch(int patchIndex, FoliageType& type, bool alsoDestroyPatch) {
    engine::SceneObject* patch = GetPatchObject(patchIndex, type);
    if (!patch) return false;
    if (type.PatchType() == PatchType::GrassPatch) {
        if (!alsoDestroyPatch) return true;
        if (auto* culling = patch->GetComponent<PatchCulling>()) type.PatchesHolder->RemovePelmoPatch(culling);
    } else {
        if (type.Mesh())
            if (auto* filter = patch->GetComponent<engine::MeshFilter>()) filter->mesh.reset();
        if (!alsoDestroyPatch) {
            DestroyChildren(*patch);
            return true;
        }
    }
    DestroyObject(patch, false);
    // Emptied by hand because destruction is deferred while playing, and the slot would otherwise
    // still offer the dying object for reuse.
    type.PatchesHolder->PatchObjects[static_cast<size_t>(patchIndex)] = nullptr;
    return true;
}

// --- Streaming -------------------------------------------------------------------------------

int PelmoBatchedFoliage::RingCount(PatchType kind) const {
    // Converts the rebuild distance into whole patches, rounded up along the axis with the smaller
    // cells. A distance of 100 on a 1000 by 1000 terrain at resolution 16 has cells of 62.5, so
    // 1.6 becomes 2.
    const engine::TerrainData* data = terrainData();
    if (!data) return -1;
    const double res = PatchesResolution;
    const double d = kind == PatchType::GrassPatch ? GrassRebuildDistance : RuntimeRebuildDistance;
    const double n = std::ceil(std::max(d / (data->size.x / res), d / (data->size.z / res)));
    // A terrain side of 0 makes the quotient infinite. With -1 TryBuildPatchCycle builds nothing,
    // and TryDestroyPatchCycle counts it as 0.
    if (!std::isfinite(n) || n > 1e6) return -1;  // infinite
    return static_cast<int>(std::max(0.0, n));
}

float PelmoBatchedFoliage::RunJob(float budget) { return Job().Update(budget); }

// Works through one frame in order of need: the unfinished job, the grass patch under the camera,
// the grass rings around it, the grass out of range, then the dynamic patches. When the budget
// runs out the frame ends, and the next one searches again from the camera's new position; patches
// whose bits are still set are found again.
void PelmoBatchedFoliage::DoUpdate() {
    m_LastFrameBuildMs = 0;
    const engine::TerrainData* data = terrainData();
    if (!data) return;
    if (m_GrassPatcher) {
        const glm::vec3 position = transform().position();
        const glm::vec3 offset = m_GrassPatcher->transform().position() - position;
        // Compares the squared distance, so moves below about 0.00001 units do not touch the
        // root's transform.
        if (glm::dot(offset, offset) >= 1e-10f) m_GrassPatcher->transform().SetPosition(position);
    }
    // Written again each frame, so a value set elsewhere does not last. A grass distance of 80
    // gives 100.
    RuntimeRebuildDistance = GrassRebuildDistance + 20;
    PelmoQualitySettings::RefreshGrassSettings(GrassRebuildDistance);
    if (m_CurrentUpdateRoutineVersion > 0 || !isRebuild) return;
    // A resolution changed while playing starts again from a fresh grid.
    if (!GridMatches()) RunDestroy(true, false);

    float budget = RuntimeFrameBudget;
    auto spent = [&] {
        m_LastFrameBuildMs = RuntimeFrameBudget - budget;
        return budget <= 0;
    };
    // The open job goes on first, because the passes below would give the same job another patch.
    if (!Job().JobComplete()) {
        budget -= RunJob(budget);
        if (spent()) return;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        spent();
        return;
    }
    const glm::vec3 local = camera->transform().position() - transform().position();
    const float res = static_cast<float>(PatchesResolution);
    // Floor keeps a camera just outside the terrain off the grid: -0.16 becomes -1, where a plain
    // cast would give 0. The clamp keeps huge values within int, with room for adding the ring
    // number.
    const auto clampCell = [](float c) { return static_cast<int>(std::clamp(std::floor(c), -1e6f, 1e6f)); };
    const int cx = clampCell(local.x / data->size.x * res);
    const int cy = clampCell(local.z / data->size.z * res);

    m_ResetDuringWalk = false;
    if (TryBuildPatchRuntime(cx, cy, budget, PatchType::GrassPatch) || spent()) return;
    if (TryBuildPatchCycle(cx, cy, budget, PatchType::GrassPatch) || spent()) return;
    // A frame that removed grass patches or reset the grid stops here, which leaves the dynamic
    // patches to a later frame.
    if (TryDestroyPatchCycle(cx, cy, PatchType::GrassPatch) || m_ResetDuringWalk) return void(spent());
    if (TryBuildPatchCycle(cx, cy, budget, PatchType::DynamicPatch) || spent()) return;
    TryDestroyPatchCycle(cx, cy, PatchType::DynamicPatch);
    spent();
}

// True means that the budget is used up and the search must stop. False covers a cell off the
// grid, a patch with nothing left to build and a build that left time over, so the caller goes on
// to the next cell.
bool PelmoBatchedFoliage::TryBuildPatchRuntime(int x, int y, float& budget, PatchType kind) {
    const int res = PatchesResolution;
    if (x < 0 || y < 0 || x >= res || y >= res) return false;
    const int index = x * res + y;
    const int64_t mask = PatchMask(index);
    if (mask == 0) return false;
    std::vector<int>* list = kind == PatchType::GrassPatch ? &m_GrassListPatch : kind == PatchType::DynamicPatch ? &m_DynamicListPatch : nullptr;
    // Listed before the build, so a patch whose build is cut short is in the list too. The search
    // keeps an index from being entered twice.
    if (list && std::find(list->begin(), list->end(), index) == list->end()) list->push_back(index);
    // The whole mask is passed on, and kind tells the job which of its types to build now.
    Job().Start(index, mask, kind);
    budget -= RunJob(budget);
    return budget <= 0;
}

// Visits square rings from the inside out, so the budget goes to the nearest patches first. For
// centre (5, 5) ring 1 takes rows y 4 and 6 with x from 4 to 6, then columns x 4 and 6 with y from
// 4 to 6. The loops clip one coordinate to the grid, and TryBuildPatchRuntime rejects the other
// when it is outside.
bool PelmoBatchedFoliage::TryBuildPatchCycle(int cx, int cy, float& budget, PatchType kind) {
    const int n = RingCount(kind);
    if (n < 0) return false;
    const int last = PatchesResolution - 1;
    for (int i = 1; i < n; ++i) {
        for (int x = std::max(0, cx - i); x <= std::min(cx + i, last); ++x)
            if (TryBuildPatchRuntime(x, cy - i, budget, kind) || TryBuildPatchRuntime(x, cy + i, budget, kind)) return true;
        for (int y = std::max(0, cy - i); y <= std::min(cy + i, last); ++y)
            if (TryBuildPatchRuntime(cx - i, y, budget, kind) || TryBuildPatchRuntime(cx + i, y, budget, kind)) return true;
    }
    return false;
}

bool PelmoBatchedFoliage::TryDestroyPatchCycle(int cx, int cy, PatchType kind) {
    std::vector<int>* list = kind == PatchType::GrassPatch ? &m_GrassListPatch : kind == PatchType::DynamicPatch ? &m_DynamicListPatch : nullptr;
    if (!list || list->empty()) return false;
    const int n = std::max(0, RingCount(kind));
    const int last = PatchesResolution - 1;
    // The kept area reaches ring n, while building stops at ring n - 1. With n = 2 and the camera
    // in column 5, columns 4 to 6 are built and 3 to 7 are kept, so a camera moving back and forth
    // over one cell border does not destroy and rebuild the same patches.
    const KeepRect keep{std::max(0, cx - n), std::min(cx + n, last), std::max(0, cy - n), std::min(cy + n, last)};
    m_ResetDuringWalk = false;
    bool removed = false;
    for (size_t i = 0; i < list->size();) {
        const bool destroyed = TryDestroyPatchRuntime((*list)[i], keep, kind);
        if (m_ResetDuringWalk) return removed;  // the lists were emptied with the grid
        if (destroyed) {
            // The index stays where it is after an erase, because the next entry has moved into
            // this place.
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

// Clears the finished types of one kind in a patch outside the kept area. True means that at least
// one patch object was cleared, and the caller then drops the patch from its list.
bool PelmoBatchedFoliage::TryDestroyPatchRuntime(int patchIndex, const KeepRect& keep, PatchType kind) {
    const int res = PatchesResolution;
    // An index past the end comes from a larger grid, so everything starts again. This empties the
    // list the caller is walking, which it learns from m_ResetDuringWalk.
    if (res <= 0 || patchIndex >= res * res) {
        RunDestroy(true, false);
        return false;
    }
    // Undoes x * res + y: at resolution 16, index 35 is cell (2, 3).
    if (keep.Contains(patchIndex / res, patchIndex % res)) return false;
    if (!GridMatches()) RecreatePatchesValidity(true);
    bool any = false;
    for (int t = 0; t < TypeCount(); ++t) {
        FoliageType& type = Types[static_cast<size_t>(t)];
        // A set bit means that the type is not finished here, so it is passed over.
        if (type.PatchType() != kind || (PatchMask(patchIndex) & PelmoBatchedFoliage_TypeDataHolder::TypeBit(t)) != 0) continue;
        if (!GetPatchObject(patchIndex, type)) continue;
        ClearPatch(patchIndex, type, true);
        // Sets the bit again, so the patch is rebuilt when the camera comes back.
        MarkValidity(patchIndex, t, false);
        any = true;
    }
    return any;
}

}  // namespace Korvane::Pelmo
