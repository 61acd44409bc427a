/*
 * Creates a scene object for each instance, with the same mesh and materials, and collects the
 * renderers for the caller. Reset sets the mesh, materials and parent that AddPatchInstance uses,
 * so it has to run first.
 */
#include "pelmo/PatchBuilder.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace Korvane::Pelmo {

void PatchBuilder::Reset(std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<engine::Material>> materials,
                         engine::SceneObject* root) {
    Clear();
    m_LastMesh = std::move(mesh);
    m_LastMaterials = std::move(materials);
    m_LastRoot = root;
}

void PatchBuilder::Clear() {
    m_Objects.clear();
    m_InstanceIndex = 0;
}

void PatchBuilder::AddPatchInstance(glm::vec3 patchPos, glm::quat patchRot, glm::vec3 patchScale) {
    auto& object = engine::SceneObject::Create("GameObject", m_LastRoot.get());
    object.AddComponent<engine::MeshFilter>().mesh = m_LastMesh;
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.materials = m_LastMaterials;
    m_Objects.emplace_back(&renderer);
    engine::Transform& t = object.transform();
    // The pose is local, so it is relative to the root given to Reset.
    t.localPosition = patchPos;
    t.localRotation = patchRot;
    t.localScale = patchScale;
    ++m_InstanceIndex;
}

// Returns a copy of the list, so a later Clear does not empty the caller's.
std::vector<engine::Ref<engine::MeshRenderer>> PatchBuilder::CreatePatch() const { return m_Objects; }

}  // namespace Korvane::Pelmo
