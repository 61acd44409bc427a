#include "engine/Render/ClosedSurface.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include <glm/geometric.hpp>

namespace engine {

namespace {

// One id per distinct position.
std::vector<uint32_t> WeldedIds(const std::vector<glm::vec3>& positions) {
    std::vector<uint32_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto key = [&](uint32_t i) { return std::tie(positions[i].x, positions[i].y, positions[i].z); };
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    std::vector<uint32_t> ids(positions.size());
    uint32_t id = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && key(order[k]) != key(order[k - 1])) ++id;
        ids[order[k]] = id;
    }
    return ids;
}

uint64_t Edge(uint32_t from, uint32_t to) { return (static_cast<uint64_t>(from) << 32) | to; }

}  // namespace

bool ClosedSurface::Test(const Mesh& mesh, int subMesh) {
    const std::vector<uint32_t>& indices = mesh.GetTriangles(subMesh);
    const std::vector<glm::vec3>& positions = mesh.Vertices();
    if (indices.empty()) return false;
    const std::vector<uint32_t> ids = WeldedIds(positions);
    std::vector<uint64_t> edges, reversed;
    edges.reserve(indices.size());
    reversed.reserve(indices.size());
    double volume = 0.0;  // six times the enclosed volume; positive when wound outward
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t corner[3] = {indices[t], indices[t + 1], indices[t + 2]};
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = ids[corner[k]], to = ids[corner[(k + 1) % 3]];
            edges.push_back(Edge(from, to));
            reversed.push_back(Edge(to, from));
        }
        const glm::dvec3 a(positions[corner[0]]), b(positions[corner[1]]), c(positions[corner[2]]);
        volume += glm::dot(a, glm::cross(b, c));
    }
    if (!(volume > 0.0)) return false;
    // Closed and wound alike: every edge is met once the other way round by a neighbour.
    std::sort(edges.begin(), edges.end());
    std::sort(reversed.begin(), reversed.end());
    return edges == reversed;
}

}  // namespace engine
