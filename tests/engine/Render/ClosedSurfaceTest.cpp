// Only a shape that encloses space with its faces wound outward may lose its back faces: an open
// or inside-out shape would show holes.
#include <gtest/gtest.h>

#include "engine/Render/ClosedSurface.h"
#include "support/CubeMesh.h"

namespace engine {
namespace {

Mesh Cube(bool withTop = true, bool inward = false) { return testing_support::CubeMesh({withTop, inward}); }

TEST(ClosedSurface, OnlyShapesThatEncloseSpaceWoundOutwardAreClosed) {
    Mesh quad;
    quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    Mesh tetrahedron;  // corners shared between faces
    tetrahedron.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    tetrahedron.SetTriangles({0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3});
    Mesh twoCubes = Cube();  // two touching boxes in one mesh still enclose space
    {
        std::vector<glm::vec3> positions = twoCubes.Vertices();
        std::vector<uint32_t> indices = twoCubes.GetTriangles();
        const auto count = static_cast<uint32_t>(positions.size());
        for (size_t i = 0; i < count; ++i) positions.push_back(positions[i] + glm::vec3(1, 0, 0));
        const size_t n = indices.size();
        for (size_t i = 0; i < n; ++i) indices.push_back(indices[i] + count);
        twoCubes.SetVertices(positions);
        twoCubes.SetTriangles(indices);
    }
    Mesh empty;
    struct Case {
        const char* name;
        const Mesh& mesh;
        bool closed;
    };
    const Mesh cube = Cube(), open = Cube(false), inward = Cube(true, true);
    const Case cases[] = {
        {"a cube with hard edges", cube, true},
        {"a tetrahedron sharing its corners", tetrahedron, true},
        {"two boxes in one mesh", twoCubes, true},
        {"a cube without its top", open, false},
        {"a cube wound inside out", inward, false},
        {"a single quad", quad, false},
        {"no triangles", empty, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ClosedSurface::Test(c.mesh, 0), c.closed) << c.name;
}

TEST(ClosedSurface, EachSubMeshIsJudgedOnItsOwn) {
    Mesh mesh = Cube();
    std::vector<uint32_t> all = mesh.GetTriangles();
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(all, 0);
    mesh.SetTriangles(std::vector<uint32_t>(all.begin(), all.begin() + 6), 1);  // one face alone
    EXPECT_TRUE(ClosedSurface::Test(mesh, 0));
    EXPECT_FALSE(ClosedSurface::Test(mesh, 1));
}

}  // namespace
}  // namespace engine
