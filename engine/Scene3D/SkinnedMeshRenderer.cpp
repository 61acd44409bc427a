/*
 * Applies blend shape weights to a private copy of the mesh and hands that copy to the MeshFilter.
 * Each change starts again from sharedMesh, so deformations do not pile up.
 */
#include "engine/Scene3D/SkinnedMeshRenderer.h"

#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/MeshFilter.h"

namespace engine {

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    weights.SetWeight(index, weight);
    Deform();
}

void SkinnedMeshRenderer::Deform() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    // The weight is already stored by now, so a later change applies it too.
    if (!filter) return;
    // Must be read before the filter receives the deformed copy.
    if (!sharedMesh) sharedMesh = filter->mesh;
    if (!sharedMesh) return;
    // The copy is this renderer's own, so other objects sharing the mesh keep their shape.
    if (!deformed || filter->mesh != deformed) deformed = std::make_shared<Mesh>(*sharedMesh);
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    weights.Apply(*sharedMesh, positions, normals);
    deformed->SetVertices(std::move(positions));
    if (!normals.empty()) deformed->SetNormals(std::move(normals));
    filter->mesh = deformed;
}

}  // namespace engine
