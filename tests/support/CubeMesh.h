#pragma once
// A unit cube from (0, 0, 0) to (1, 1, 1) with its own four corners per face, wound
// counter-clockwise seen from outside, each face in its own colour: -z, +z, -y, +x, +y, -x.
#include <utility>
#include <vector>

#include "engine/Render/Mesh.h"

namespace testing_support {

struct CubeOptions {
    bool top = true;      // the +y face
    bool inward = false;  // wound the other way round
};

inline engine::Mesh CubeMesh(CubeOptions options = {}) {
    using engine::Color;
    const glm::vec3 c[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 4, 7, 3}};
    const Color colours[6] = {Color::Blue(), Color::Green(), Color::White(), Color::White(), Color::White(), Color::White()};
    std::vector<glm::vec3> positions;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    for (int f = 0; f < 6; ++f) {
        if (!options.top && f == 4) continue;
        const auto base = static_cast<uint32_t>(positions.size());
        for (int k = 0; k < 4; ++k) {
            positions.push_back(c[faces[f][k]]);
            colors.push_back(colours[f]);
        }
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
    }
    if (options.inward)
        for (size_t t = 0; t < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
    engine::Mesh mesh;
    mesh.SetVertices(positions);
    mesh.SetColors(colors);
    mesh.SetTriangles(indices);
    return mesh;
}

}  // namespace testing_support
