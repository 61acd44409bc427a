#include "engine/Scene3D/MeshRenderer.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/MeshFilter.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::material() const { return materials.empty() ? nullptr : materials.front(); }

// A null value leaves one null entry, not an empty list, so only sub-mesh 0 is drawn.
void MeshRenderer::SetMaterial(std::shared_ptr<Material> value) { materials = {std::move(value)}; }

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    glm::mat4 m = transform().localToWorldMatrix();
    if (!filter || !filter->mesh) return Bounds{transform().position(), glm::vec3(0.0f)};
    return filter->mesh->GetBounds().Transformed(m);
}

}  // namespace engine
