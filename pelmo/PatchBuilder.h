#pragma once
// PatchBuilder: one small renderer object per instance under the patch root, so a grass patch's
// instances can be switched one by one.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Scene/Ref.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace Korvane::Pelmo {

class PatchBuilder {
public:
    void Reset(std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<engine::Material>> materials,
               engine::SceneObject* root);
    void Clear();  // forgets the instances; their objects stay in the scene
    void AddPatchInstance(glm::vec3 patchPos, glm::quat patchRot, glm::vec3 patchScale);
    std::vector<engine::Ref<engine::MeshRenderer>> CreatePatch() const;  // in creation order
    int InstanceCount() const { return m_InstanceIndex; }
    template <class T>
    static bool HasData(const std::vector<T>& array) {
        return !array.empty();
    }

private:
    std::vector<engine::Ref<engine::MeshRenderer>> m_Objects;
    std::shared_ptr<engine::Mesh> m_LastMesh;
    std::vector<std::shared_ptr<engine::Material>> m_LastMaterials;
    engine::Ref<engine::SceneObject> m_LastRoot;
    int m_InstanceIndex = 0;
};

}  // namespace Korvane::Pelmo
