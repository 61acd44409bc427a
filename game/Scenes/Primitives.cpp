#include "game/Scenes/Primitives.h"

#include <vector>

#include "engine/Core/Context.h"
#include "engine/Render/Material.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace {

struct PrimitiveMeshes {
    std::shared_ptr<engine::Mesh> cube;
};

std::shared_ptr<engine::Mesh> BuildCube() {
    // Each face its own four corners so the normals stay flat.
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<glm::vec3> positions, faceNormals;
    std::vector<uint32_t> indices;
    for (const glm::vec3& n : normals) {
        glm::vec3 u = n.x != 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        glm::vec3 v = glm::vec3(n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x);
        auto base = static_cast<uint32_t>(positions.size());
        for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            positions.push_back(0.5f * (n + c.x * u + c.y * v));
            faceNormals.push_back(n);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Cube";
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(faceNormals));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> Primitives::Cube() {
    auto& meshes = engine::Context::Current().Get<PrimitiveMeshes>();
    if (!meshes.cube) meshes.cube = BuildCube();
    return meshes.cube;
}

engine::SceneObject& Primitives::Box(const std::string& name, engine::SceneObject* parent, glm::vec3 position,
                                     glm::vec3 size, engine::Color color) {
    auto& object = engine::SceneObject::Create(name, parent);
    object.transform().localPosition = position;
    object.transform().localScale = size;
    object.AddComponent<engine::MeshFilter>().mesh = Cube();
    auto material = std::make_shared<engine::Material>();
    material->SetMainColor(color);
    object.AddComponent<engine::MeshRenderer>().SetMaterial(material);
    return object;
}
