/*
 * Gives access to a renderer's first material and works out its world-space box, afresh on each
 * call, from the MeshFilter's mesh and the object's transform.
 */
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
    const Bounds& local = filter->mesh->GetBounds();
    // The box of the eight transformed corners.
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the signs on x, y and z: i = 5 gives +, -, +.
        glm::vec3 corner = local.center + local.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
