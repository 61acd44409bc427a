/*
 * Merges several meshes and simple shapes into one mesh, so that they can be drawn as a single
 * object. Each Add appends transformed copies to shared position, normal, UV and index arrays, and
 * Build copies those arrays into a new mesh without clearing them.
 */
#include "game/Scenes/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "game/Scenes/Shapes.h"

namespace {

// Read from right to left: scale first, then rotate, then move. Another order would skew rotated
// shapes or scale their position.
glm::mat4 Place(glm::vec3 centre, glm::quat rotation, glm::vec3 size) {
    return glm::translate(glm::mat4(1.0f), centre) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), size);
}

}  // namespace

void MeshBuilder::Add(const engine::Mesh& mesh, const glm::mat4& transform) {
    // Taken before anything is appended: with 24 vertices already stored, index 0 of the new mesh
    // becomes 24.
    const auto base = static_cast<uint32_t>(positions.size());
    // Keeps normals perpendicular under uneven scaling. It needs an inverse, so no size may be
    // zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const auto& meshNormals = mesh.Normals();
    const auto& meshUvs = mesh.UVs(0);
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
        positions.emplace_back(transform * glm::vec4(mesh.Vertices()[i], 1.0f));
        normals.push_back(i < meshNormals.size() ? glm::normalize(normalMatrix * meshNormals[i]) : glm::vec3(0, 1, 0));
        uvs.push_back(i < meshUvs.size() ? meshUvs[i] : glm::vec2(0.0f));
    }
    for (int s = 0; s < mesh.SubMeshCount(); ++s)
        for (uint32_t index : mesh.GetTriangles(s)) indices.push_back(base + index);
}

void MeshBuilder::AddBox(glm::vec3 centre, glm::vec3 size, float tile, glm::quat rotation) {
    Add(*Shapes::TiledBoxMesh(size, tile), Place(centre, rotation, size));
}

void MeshBuilder::AddCylinder(glm::vec3 centre, glm::vec3 size, glm::quat rotation) {
    Add(*Shapes::CylinderMesh(), Place(centre, rotation, size));
}

void MeshBuilder::AddCone(glm::vec3 base, float diameter, float height) {
    Add(*Shapes::ConeMesh(), Place(base, glm::quat(1, 0, 0, 0), {diameter, height, diameter}));
}

std::shared_ptr<engine::Mesh> MeshBuilder::Build(const std::string& name) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    // Must be chosen before the triangles are set, since 16-bit indices cannot reach further
    // vertices.
    if (positions.size() > engine::Mesh::MaxVertices16) mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(indices);
    mesh->RecalculateBounds();
    return mesh;
}
