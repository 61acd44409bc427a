#include "pelmo/BatchUpdateJob.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/TerrainData.h"
#include "pelmo/LatticeNoise.h"
#include "pelmo/PatchCulling.h"
#include "pelmo/PelmoBatchedFoliage_FoliageHolder.h"
#include "pelmo/PelmoBatchedFoliage_PatchesHolder.h"

namespace Korvane::Pelmo {

namespace {

// Euler degrees applied about z, then x, then y.
glm::quat EulerRotation(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Normalized linear blend, along the shorter way.
glm::quat Nlerp(glm::quat a, glm::quat b, float t) {
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative avoids blending the long way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

// Seeds of the four noise streams wrap like the 32-bit arithmetic they come from.
int StreamSeed(int seed, int typeIndex, int factor) {
    // The sum is done unsigned because signed overflow is undefined. Seed 5, type 2 and factor 137
    // give 279.
    return static_cast<int>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(typeIndex) * static_cast<uint32_t>(factor));
}

// Expects a non-negative value and a positive step: 7 with step 3 becomes 9, and 6 stays 6.
int AlignUp(int value, int step) { return (value + step - 1) / step * step; }

bool Singular(glm::vec3 scale) {
    // One check on the sum is enough, since an infinite or NaN component makes the sum non-finite
    // too.
    return scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f || !std::isfinite(scale.x + scale.y + scale.z);
}

}  // namespace

BatchUpdateJob::BatchUpdateJob(PelmoBatchedFoliage& foliage)
    : m_Foliage(foliage), m_TerrainData(foliage.terrainData()), m_Clock([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }) {}

void BatchUpdateJob::Start(int patchIndex, int64_t mask, PatchType type) {
    m_PatchIndex = patchIndex;
    m_Mask = mask;
    patchType = type;
    m_TypeIndex = 0;
    m_TypeInProgress = false;
    m_Complete = false;
}

float BatchUpdateJob::Update(float maxMs) {
    m_Stopwatch = m_Clock();
    m_TerrainData = m_Foliage.terrainData();
    if (!m_TerrainData) return 0.0f;
    while (DoUpdate(maxMs)) {
    }
    return static_cast<float>(ElapsedMs());
}

// Whole milliseconds: work that ends within the millisecond it began in costs nothing.
int64_t BatchUpdateJob::ElapsedMs() const { return m_Clock() - m_Stopwatch; }

bool BatchUpdateJob::Matches(const FoliageType& type) const {
    return patchType == PatchType::All || type.PatchType() == patchType;
}

bool BatchUpdateJob::DoUpdate(float maxMs) {
    if (m_Complete || static_cast<float>(ElapsedMs()) >= maxMs) return false;
    if (!m_TypeInProgress) {
        const int count = m_Foliage.TypeCount();
        while (m_TypeIndex < count && ((m_Mask & PelmoBatchedFoliage_TypeDataHolder::TypeBit(m_TypeIndex)) == 0 ||
                                       !Matches(m_Foliage.Types[static_cast<size_t>(m_TypeIndex)])))
            ++m_TypeIndex;
        if (m_TypeIndex >= count) {
            m_Complete = true;
            return false;
        }
        PrepareType(m_TypeIndex);
        if (m_PlacesToFill <= 0) {
            m_Foliage.ClearPatch(m_PatchIndex, m_Foliage.Types[static_cast<size_t>(m_TypeIndex)], true);
            m_Foliage.MarkValidity(m_PatchIndex, m_TypeIndex, true);
            ++m_TypeIndex;
            return true;
        }
        m_TypeInProgress = true;
    }
    return BuildSomeMeshes(maxMs);
}

// Callers compare the cell index with the holder's size before asking.
bool BatchUpdateJob::CellAllows(int x, int y, int typeIndex) const {
    const size_t cell = PelmoBatchedFoliage_TypeDataHolder::CellIndex(x, y, m_TerrainData->detailWidth());
    return m_Foliage.DataHolder && m_Foliage.DataHolder->Allows(cell, typeIndex);
}

void BatchUpdateJob::PrepareType(int t) {
    const FoliageType& type = m_Foliage.Types[static_cast<size_t>(t)];
    const auto mesh = type.Mesh();
    const int res = std::max(1, m_Foliage.PatchesResolution);
    const int dw = m_TerrainData->detailWidth();
    const int dh = m_TerrainData->detailHeight();
    const glm::vec3 size = m_TerrainData->size;

    // Cap: a merged patch must stay addressable by 16-bit indices. Warned at every preparation.
    int max = type.MaxPerPatch();
    std::optional<int> vertexCap;
    if (mesh && mesh->VertexCount() > 0) {
        vertexCap = static_cast<int>(engine::Mesh::MaxVertices16 / mesh->VertexCount());
        if (*vertexCap < max) {
            max = *vertexCap;
            engine::Log::Warning("PELMO: Type " + m_Foliage.GetTypeName(t) +
                                 " MaxPerPatch too high: not enough vertices to batch that many instances. Max supported is " +
                                 std::to_string(max));
        }
    }

    // Range: one integer partition of the detail cells, so neighbouring patches share none.
    const int px = m_PatchIndex / res;
    const int py = m_PatchIndex % res;
    m_PatchRect = m_Foliage.GetPatchRect(px, py);
    m_XStart = static_cast<int>(int64_t{px} * dw / res);
    m_XEnd = static_cast<int>(int64_t{px + 1} * dw / res);
    m_YStart = static_cast<int>(int64_t{py} * dh / res);
    m_YEnd = static_cast<int>(int64_t{py + 1} * dh / res);

    // Step: a global lattice, so neighbouring patches continue it.
    auto step = [](float distance, float extent, int cells) {
        const float s = extent > 0 ? std::nearbyint(distance / extent * static_cast<float>(cells)) : 0.0f;
        return std::isfinite(s) && s >= 1.0f ? static_cast<int>(std::min(s, 1e6f)) : 1;
    };
    m_Stepx = step(type.MinDistance(), size.x, dw);
    m_Stepy = step(type.MinDistance(), size.z, dh);
    m_XStart = AlignUp(m_XStart, m_Stepx);
    m_YStart = AlignUp(m_YStart, m_Stepy);

    int count = 0;
    const size_t cells = m_Foliage.DataHolder ? m_Foliage.DataHolder->Data.size() : 0;
    for (int x = m_XStart; x < m_XEnd; x += m_Stepx)
        for (int y = m_YStart; y < m_YEnd; y += m_Stepy) {
            if (PelmoBatchedFoliage_TypeDataHolder::CellIndex(x, y, dw) >= cells) {
                engine::Log::Error("PELMO: jj is out of DataHolder! [count timer]");
                continue;
            }
            if (CellAllows(x, y, t)) ++count;
        }
    m_XCell = m_XStart;
    m_YCell = m_YStart;
    m_PlacesLeft = count;
    m_PlacesToFill = std::min(count, max);
    if (engine::Application::isPlaying()) {
        const float scaled = m_Foliage.RuntimeDensityMultiplier * type.DensityAdjustment * static_cast<float>(m_PlacesToFill);
        m_PlacesToFill = std::isfinite(scaled) ? static_cast<int>(std::nearbyint(std::clamp(scaled, 0.0f, 1e9f))) : 0;
    }
    // A density factor above 1 must not lift a merged patch past 16-bit indices either.
    if (vertexCap) m_PlacesToFill = std::min(m_PlacesToFill, *vertexCap);
    if (m_PlacesToFill <= 0) return;

    m_PatchRootObject = m_Foliage.ResetPatchObject(m_PatchIndex, t);
    if (!m_PatchRootObject) {
        engine::Log::Error("PELMO: PatchRootObject is null! (Reset)");
        return;
    }
    m_PatchRootObject->transform().localPosition = m_Foliage.UvToTerrain(m_PatchRect.center());
    m_RotOffset = glm::translate(glm::mat4(1.0f), type.AdditionalOffset()) * glm::toMat4(EulerRotation(type.AdditionalRotation()));
    if (!mesh) return;
    if (type.PatchType() == PatchType::GrassPatch) {
        std::vector<std::shared_ptr<engine::Material>> materials;
        if (const auto* renderer = type.PatchPrefab().IsValid() ? type.PatchPrefab().InspectComponent<engine::MeshRenderer>() : nullptr)
            materials = renderer->materials;
        m_PatchBuilder.Reset(mesh, std::move(materials), m_PatchRootObject.get());
    } else {
        m_MeshBuilder.Reset(mesh);
    }
}

bool BatchUpdateJob::BuildSomeMeshes(float maxMs) {
    const int t = m_TypeIndex;
    const FoliageType& type = m_Foliage.Types[static_cast<size_t>(t)];
    const LatticeNoise selection(StreamSeed(m_Foliage.RandomSeed, t, 20));
    const glm::vec3 center = m_Foliage.UvToTerrain(m_PatchRect.center());
    const size_t cells = m_Foliage.DataHolder ? m_Foliage.DataHolder->Data.size() : 0;
    const int dw = m_TerrainData->detailWidth();
    while (m_XCell < m_XEnd) {
        while (m_YCell < m_YEnd) {
            const int x = m_XCell, y = m_YCell;
            m_YCell += m_Stepy;
            if (PelmoBatchedFoliage_TypeDataHolder::CellIndex(x, y, dw) >= cells) {
                engine::Log::Error("PELMO: m_Cell is out of DataHolder! [build some meshes]");
                continue;
            }
            if (!CellAllows(x, y, t)) continue;
            const float p = m_PlacesLeft > 0 ? static_cast<float>(m_PlacesToFill) / static_cast<float>(m_PlacesLeft) : 1.0f;
            --m_PlacesLeft;
            if (selection.GetValue01(x, y) > p) continue;
            PlaceInstance(x, y, type, center);
            if (--m_PlacesToFill <= 0) {
                m_XCell = m_XEnd;
                m_YCell = m_YEnd;
            }
            if (static_cast<float>(ElapsedMs()) >= maxMs) return false;
        }
        if (m_XCell >= m_XEnd) break;
        m_XCell += m_Stepx;
        m_YCell = m_YStart;
    }
    FinishType();
    return true;
}

// Draws its variation from noise keyed by seed, type and cell instead of a running generator, so
// an instance does not depend on how the work was split into slices.
void BatchUpdateJob::PlaceInstance(int x, int y, const FoliageType& type, glm::vec3 center) {
    const int t = m_TypeIndex;
    const LatticeNoise jitter(StreamSeed(m_Foliage.RandomSeed, t, 137));
    const LatticeNoise turn(StreamSeed(m_Foliage.RandomSeed, t, 675));
    const LatticeNoise scale01(StreamSeed(m_Foliage.RandomSeed, t, 4356));
    const float dw = static_cast<float>(m_TerrainData->detailWidth());
    const float dh = static_cast<float>(m_TerrainData->detailHeight());
    const float u = static_cast<float>(x) / dw + jitter.GetValue(x, y) / dw * 0.5f;
    // The shifted coordinates read a different sample of the same stream, so the two axes do not
    // move in step. A noise value of 1 moves the instance half a cell.
    const float v = static_cast<float>(y) / dh + jitter.GetValue(x + 971, y + 1389) / dh * 0.5f;
    const glm::vec3 pos = m_Foliage.UvToTerrain({u, v});
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 normal = m_TerrainData->GetInterpolatedNormal(u, v);
    // 0 keeps the instance upright and 1 aligns it fully with the ground normal.
    glm::quat r = Nlerp(glm::quat(1, 0, 0, 0), glm::rotation(up, normal), std::clamp(type.RotateToNormal(), 0.0f, 1.0f));
    // Multiplying on the right turns the instance about its own up axis before the tilt, so the
    // turn does not change its lean.
    if (type.RandomRotation()) r = r * glm::angleAxis(glm::radians(turn.GetValue(x, y) * 180.0f), up);
    const glm::vec3 scale = glm::vec3(type.ScaleVariation().Get(scale01.GetValue01(x, y))) * m_Foliage.MeshScaleMultiplier;
    if (Singular(scale)) return;  // nothing to draw, and no inverse for its normals
    const glm::vec3 local = pos - center;

    if (type.Mesh() && m_PatchRootObject) {
        if (type.PatchType() != PatchType::GrassPatch) {
            const glm::mat4 transform = glm::translate(glm::mat4(1.0f), local) * glm::toMat4(r) * glm::scale(glm::mat4(1.0f), scale);
            // The type's own offset is applied first, so it is scaled and turned together with the
            // instance.
            m_MeshBuilder.AddMeshInstance(transform * m_RotOffset, engine::Color::White());
        } else {
            m_PatchBuilder.AddPatchInstance(local, r, scale);
        }
    }
    if (type.InstancePrefab().IsValid() && m_PatchRootObject) {
        engine::SceneObject* clone =
            InstantiatePrefab(local + type.AdditionalOffset(), r * EulerRotation(type.AdditionalRotation()), scale);
        clone->SetName(clone->name() + "(" + std::to_string(x) + " " + std::to_string(y) + ")");
    }
}

// Sets local values because the clone hangs under the patch root, whose origin is the patch
// centre.
engine::SceneObject* BatchUpdateJob::InstantiatePrefab(glm::vec3 pos, glm::quat rotation, glm::vec3 scale) {
    const FoliageType& type = m_Foliage.Types[static_cast<size_t>(m_TypeIndex)];
    engine::SceneObject& clone = engine::Instantiate(type.InstancePrefab(), m_PatchRootObject.get());
    clone.transform().localPosition = pos;
    clone.transform().localRotation = rotation;
    clone.transform().localScale = scale;
    return &clone;
}

// Hands the collected instances to the patch object and moves on to the next type. Validity is
// marked last, after the content is in place.
void BatchUpdateJob::FinishType() {
    FoliageType& type = m_Foliage.Types[static_cast<size_t>(m_TypeIndex)];
    if (type.Mesh() && m_PatchRootObject) {
        if (type.PatchType() != PatchType::GrassPatch) {
            auto* filter = m_PatchRootObject->GetComponent<engine::MeshFilter>();
            // An existing filter is reused, so a rebuilt patch does not gain a second one.
            if (!filter) filter = &m_PatchRootObject->AddComponent<engine::MeshFilter>();
            filter->mesh = m_MeshBuilder.CreateMesh();
            filter->mesh->name = m_PatchRootObject->name();
        } else {
            auto& culling = m_PatchRootObject->AddComponent<PatchCulling>();
            culling.DetailPatches = m_PatchBuilder.CreatePatch();
            engine::SceneObject* parent = m_PatchRootObject->parent();
            auto* marker = parent ? parent->GetComponent<PelmoBatchedFoliage_FoliageHolder>() : nullptr;
            // The new culling component is registered with the holder named by the marker on the
            // root's parent; without a marker or holder this is skipped.
            if (marker && marker->PatchesHolder) marker->PatchesHolder->AddPelmoPatch(&culling);
        }
        if (type.PatchesHolder) type.PatchesHolder->PrepareCull(m_PatchIndex, &m_Foliage);
    }
    m_Foliage.MarkValidity(m_PatchIndex, m_TypeIndex, true);
    m_TypeInProgress = false;
    ++m_TypeIndex;
}

// Ends the job early. Types already finished stay as built, the interrupted one is not marked
// valid here, and later updates do nothing until Start is called again.
void BatchUpdateJob::CancelJob() {
    if (m_Complete) return;
    // Partial instances would stay under the patch and be doubled by the rebuild.
    if (m_TypeInProgress && m_PatchRootObject) {
        m_Foliage.DestroyChildren(*m_PatchRootObject);
        if (auto* filter = m_PatchRootObject->GetComponent<engine::MeshFilter>()) filter->mesh.reset();
    }
    m_MeshBuilder.Clear();
    m_PatchBuilder.Clear();
    m_TypeInProgress = false;
    m_Complete = true;
}

}  // namespace Korvane::Pelmo
