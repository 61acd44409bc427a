/*
 * Appends a source mesh's vertices and triangles, moved by a matrix, to growing lists and turns
 * those lists into a new mesh. Reset has to choose the source first: AddMeshInstance copies from
 * the cached m_Last lists, and CreateMesh looks at the same lists to decide which channels to
 * write. Clear empties the merged side and leaves that cache alone. The order for a patch is
 * Reset, one AddMeshInstance per copy, then CreateMesh, which leaves the lists as they are.
 */
#include "pelmo/MeshBuilder.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/Render/Mesh.h"

namespace Korvane::Pelmo {

void MeshBuilder::Reset(const std::shared_ptr<engine::Mesh>& mesh) {
    Clear();
    // The address alone is not enough: a freed mesh can leave its address to a new one, and the
    // expired weak pointer shows that. A source edited in place under the same address keeps its
    // old cached arrays.
    if (mesh && mesh.get() == m_LastMeshAddress && !m_LastMesh.expired()) return;
    m_LastMesh = mesh;
    m_LastMeshAddress = mesh.get();
    // With no source the cache is emptied, so later AddMeshInstance calls add no geometry, though
    // they still count as instances.
    if (!mesh) {
        m_LastVertices.clear();
        m_LastNormals.clear();
        m_LastTangents.clear();
        m_LastIndices.clear();
        m_LastUVs.clear();
        m_LastUV2s.clear();
        m_LastUV3s.clear();
        m_LastUV4s.clear();
        m_LastColors.clear();
        return;
    }
    m_LastVertices = mesh->Vertices();
    m_LastNormals = mesh->Normals();
    m_LastTangents = mesh->Tangents();
    // Triangle list 0 is the one that gets merged; further lists of the source are left out.
    const auto& triangles = mesh->GetTriangles(0);
    m_LastIndices.assign(triangles.begin(), triangles.end());
    m_LastUVs = mesh->UVs(0);
    m_LastUV2s = mesh->UVs(1);
    m_LastUV3s = mesh->UVs(2);
    m_LastUV4s = mesh->UVs(3);
    m_LastColors = mesh->Colors();
}

void MeshBuilder::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Tangents.clear();
    m_Indices.clear();
    m_UVs.clear();
    m_UV2s.clear();
    m_UV3s.clear();
    m_UV4s.clear();
    m_Colors.clear();
    m_InstanceIndex = 0;
}

void MeshBuilder::AddMeshInstance(const glm::mat4& transform, engine::Color colorModifier) {
    // Taken before the loop appends, because the copied indices count from the source's own vertex
    // 0. With a source of 4 vertices the third copy has base 8, so its index 2 becomes 10.
    const int base = static_cast<int>(m_Vertices.size());
    // Directions follow the inverse transpose; a singular transform has none, so keep its own.
    const float det = glm::determinant(transform);
    // With a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), which is still
    // perpendicular to the stretched surface.
    const glm::mat4 normalMatrix = det != 0.0f ? glm::transpose(glm::inverse(transform)) : transform;
    for (size_t i = 0; i < m_LastVertices.size(); ++i) {
        m_Vertices.push_back(glm::vec3(transform * glm::vec4(m_LastVertices[i], 1.0f)));
        if (HasData(m_LastNormals) && i < m_LastNormals.size())
            m_Normals.push_back(glm::vec3(normalMatrix * glm::vec4(m_LastNormals[i], 0.0f)));
        if (HasData(m_LastTangents) && i < m_LastTangents.size()) {
            glm::vec3 t = glm::vec3(normalMatrix * glm::vec4(glm::vec3(m_LastTangents[i]), 0.0f));
            float length = glm::length(t);
            // A tangent that collapsed to almost nothing becomes zero, since dividing by its
            // length would give infinities or NaN.
            t = length > 1e-5f ? t / length : glm::vec3(0.0f);
            m_Tangents.emplace_back(t, m_LastTangents[i].w);
        }
        if (HasData(m_LastUVs) && i < m_LastUVs.size()) m_UVs.push_back(m_LastUVs[i]);
        if (HasData(m_LastUV2s) && i < m_LastUV2s.size()) m_UV2s.push_back(m_LastUV2s[i]);
        if (HasData(m_LastUV3s) && i < m_LastUV3s.size()) m_UV3s.push_back(m_LastUV3s[i]);
        if (HasData(m_LastUV4s) && i < m_LastUV4s.size()) m_UV4s.push_back(m_LastUV4s[i]);
        // The modifier tints colours the source already has; a source without vertex colours adds
        // none, so the modifier has no effect on it.
        if (HasData(m_LastColors) && i < m_LastColors.size()) {
            const engine::Color& c = m_LastColors[i];
            m_Colors.push_back({c.r * colorModifier.r, c.g * colorModifier.g, c.b * colorModifier.b, c.a * colorModifier.a});
        }
    }
    for (int index : m_LastIndices) m_Indices.push_back(index + base);
    ++m_InstanceIndex;
}

std::shared_ptr<engine::Mesh> MeshBuilder::CreateMesh() const {
    auto mesh = std::make_shared<engine::Mesh>();
    // Over the 16-bit limit the mesh refuses the vertices and stays empty, with an error logged.
    if (!mesh->SetVertices(m_Vertices)) return mesh;
    mesh->SetTriangles(std::vector<uint32_t>(m_Indices.begin(), m_Indices.end()), 0);
    if (HasData(m_LastNormals)) mesh->SetNormals(m_Normals);
    if (HasData(m_LastTangents)) mesh->SetTangents(m_Tangents);
    if (HasData(m_LastUVs)) mesh->SetUVs(0, m_UVs);
    if (HasData(m_LastUV2s)) mesh->SetUVs(1, m_UV2s);
    if (HasData(m_LastUV3s)) mesh->SetUVs(2, m_UV3s);
    if (HasData(m_LastUV4s)) mesh->SetUVs(3, m_UV4s);
    if (HasData(m_LastColors)) mesh->SetColors(m_Colors);
    mesh->RecalculateBounds();
    return mesh;
}

std::vector<int> MeshBuilder::Indices() const { return m_Indices; }

}  // namespace Korvane::Pelmo
