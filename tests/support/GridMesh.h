#pragma once
// A square of small faces from (-1, -1) to (1, 1) in the z = 0 plane, facing +z, uv 0..1.
#include <memory>
#include <vector>

#include "engine/Render/Mesh.h"

namespace testing_support {

inline std::shared_ptr<engine::Mesh> GridMesh(int cells = 32) {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> triangles;
    for (int y = 0; y <= cells; ++y)
        for (int x = 0; x <= cells; ++x) {
            const glm::vec2 uv(static_cast<float>(x) / static_cast<float>(cells), static_cast<float>(y) / static_cast<float>(cells));
            vertices.emplace_back(uv.x * 2 - 1, uv.y * 2 - 1, 0);
            uvs.push_back(uv);
        }
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            const auto i = static_cast<uint32_t>(y * (cells + 1) + x);
            const auto row = static_cast<uint32_t>(cells + 1);
            triangles.insert(triangles.end(), {i, i + 1, i + row + 1, i, i + row + 1, i + row});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace testing_support
