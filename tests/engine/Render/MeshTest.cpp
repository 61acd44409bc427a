/*
 * Pins the rules a Mesh keeps about its own data: the vertex limit that comes with 16-bit indices,
 * indices that form whole triangles within the vertex range, streams sized to the vertices, and
 * the bounds, normals, ids and versions that follow from them. The tests set vertices first,
 * because triangles and streams are judged against the vertex count at that moment. Where a setter
 * returns false, the tests also check that the mesh still holds what it held before.
 */
#include <gtest/gtest.h>

#include "engine/Render/Mesh.h"

namespace engine {
namespace {

std::vector<glm::vec3> Points(size_t count) { return std::vector<glm::vec3>(count, glm::vec3(0.0f)); }

struct VertexLimitCase {
    IndexFormat format;
    size_t vertices;
    bool accepted;
};

class MeshVertexLimit : public testing::TestWithParam<VertexLimitCase> {};

TEST_P(MeshVertexLimit, SixteenBitMeshesHoldAtMost65535Vertices) {
    const auto& c = GetParam();
    Mesh mesh;
    ASSERT_TRUE(mesh.SetIndexFormat(c.format));
    EXPECT_EQ(mesh.SetVertices(Points(c.vertices)), c.accepted);
    // A refused call stores nothing, rather than cutting the list to fit: 65536 points with 16-bit
    // indices leave a count of 0.
    EXPECT_EQ(mesh.VertexCount(), c.accepted ? c.vertices : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, MeshVertexLimit,
                         testing::Values(VertexLimitCase{IndexFormat::UInt16, 65535, true},
                                         VertexLimitCase{IndexFormat::UInt16, 65536, false},
                                         VertexLimitCase{IndexFormat::UInt32, 65536, true},
                                         VertexLimitCase{IndexFormat::UInt32, 100000, true}),
                         [](const testing::TestParamInfo<VertexLimitCase>& info) {
                             // The format prefix keeps the two rows with 65536 vertices apart,
                             // since test names within a suite must be unique.
                             return std::string(info.param.format == IndexFormat::UInt16 ? "UInt16_" : "UInt32_") +
                                    std::to_string(info.param.vertices);
                         });

TEST(Mesh, CannotSwitchBackTo16BitWhileOverTheLimit) {
    Mesh mesh;
    mesh.SetIndexFormat(IndexFormat::UInt32);
    ASSERT_TRUE(mesh.SetVertices(Points(70000)));
    EXPECT_FALSE(mesh.SetIndexFormat(IndexFormat::UInt16));
    EXPECT_EQ(mesh.GetIndexFormat(), IndexFormat::UInt32);
}

TEST(Mesh, RefusesIndicesOutOfRangeOrNotWholeTriangles) {
    Mesh mesh;
    mesh.SetVertices(Points(3));
    // Three vertices allow the indices 0 to 2, so 3 is one past the end.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1));  // no second sub-mesh yet
    EXPECT_TRUE(mesh.GetTriangles().empty());
    mesh.SetSubMeshCount(2);
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}, 1));
    EXPECT_EQ(mesh.IndexCount(), 3u);
}

TEST(Mesh, StreamsMustMatchTheVertexCount) {
    Mesh mesh;
    mesh.SetVertices(Points(4));
    mesh.SetNormals(std::vector<glm::vec3>(3));
    EXPECT_TRUE(mesh.Normals().empty());
    mesh.SetColors(std::vector<Color>(4));
    EXPECT_EQ(mesh.Colors().size(), 4u);
    mesh.SetVertices(Points(5));  // colours no longer fit and are dropped
    EXPECT_TRUE(mesh.Colors().empty());
}

TEST(Mesh, BoundsAndNormalsFollowTheGeometry) {
    Mesh mesh;
    mesh.SetVertices({{-1, 0, -2}, {3, 0, -2}, {-1, 0, 2}});
    // With this winding the edges are (0,0,4) and (4,0,0), whose cross product (0,16,0) points up.
    // The order 0, 1, 2 would turn the normal down.
    mesh.SetTriangles({0, 2, 1});
    // x runs from -1 to 3, giving centre 1 and half size 2; z runs from -2 to 2, giving 0 and 2.
    EXPECT_EQ(mesh.GetBounds().center, glm::vec3(1, 0, 0));
    EXPECT_EQ(mesh.GetBounds().extents, glm::vec3(2, 0, 2));
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 3u);
    EXPECT_NEAR(mesh.Normals()[0].y, 1.0f, 1e-6f);
}

TEST(Mesh, IdsAreUniqueAndVersionsGrowWithChanges) {
    Mesh a, b;
    EXPECT_NE(a.Id(), b.Id());
    auto before = a.Version();
    a.SetVertices(Points(3));
    EXPECT_GT(a.Version(), before);
    Mesh copy = a;
    EXPECT_NE(copy.Id(), a.Id());
    EXPECT_EQ(copy.VertexCount(), 3u);
}

}  // namespace
}  // namespace engine
