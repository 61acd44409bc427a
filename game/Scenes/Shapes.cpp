#include "game/Scenes/Shapes.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace Shapes {

std::shared_ptr<engine::Mesh> BoxMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Box";
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
    const std::array<glm::vec3, 6> faces = {glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                            glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};
    for (const glm::vec3& n : faces) {
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const auto base = static_cast<uint32_t>(positions.size());
        for (const auto& [a, b] : std::array<std::array<float, 2>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            positions.push_back(0.5f * (n + a * u + b * v));
            normals.push_back(n);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> QuadMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Quad";
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> CylinderMesh() {
    constexpr int segments = 12;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Cylinder";
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
    for (int i = 0; i < segments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / segments;
        const float y = 0.5f * std::cos(angle);
        const float z = 0.5f * std::sin(angle);
        positions.emplace_back(-0.5f, y, z);
        positions.emplace_back(0.5f, y, z);
    }
    for (uint32_t i = 0; i < segments; ++i) {
        const uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % segments), d = c + 1;
        for (uint32_t index : {a, c, b, b, c, d}) indices.push_back(index);
    }
    for (uint32_t i = 1; i + 1 < segments; ++i) {  // the two caps as fans
        for (uint32_t index : {0u, 2 * (i + 1), 2 * i}) indices.push_back(index);
        for (uint32_t index : {1u, 2 * i + 1, 2 * (i + 1) + 1}) indices.push_back(index);
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Material> Lit(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::ShaderName::Lit);
    material->name = name;
    material->SetMainColor(color);
    return material;
}

engine::SceneObject& Part(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    engine::SceneObject& part = Empty(name, parent, position);
    part.transform().localScale = size;
    part.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    part.AddComponent<engine::MeshRenderer>().SetMaterial(std::move(material));
    return part;
}

engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                         std::shared_ptr<engine::Material> material) {
    return Part(name, parent, position, size, BoxMesh(), std::move(material));
}

engine::SceneObject& Empty(const std::string& name, engine::SceneObject& parent, glm::vec3 position) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    object.transform().localPosition = position;
    return object;
}

}  // namespace Shapes
