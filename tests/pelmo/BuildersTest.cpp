// Merged meshes and per-instance patches built from one source mesh.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/Render/Mesh.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "pelmo/MeshBuilder.h"
#include "pelmo/PatchBuilder.h"

using namespace Korvane::Pelmo;

namespace {

// A unit square in the z = 0 plane, cut into two triangles along the diagonal from corner 0 to
// corner 2. UV set 0 repeats the x and y of each corner, so an expected UV can be read off the
// index, and set 1 is left unset. Each call makes a new mesh object, which matters to the tests of
// Reset, because they tell the same mesh from another one.
std::shared_ptr<engine::Mesh> Quad(bool withColors) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    mesh->SetTangents({{1, 0, 0, -1}, {1, 0, 0, -1}, {1, 0, 0, -1}, {1, 0, 0, -1}});
    mesh->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    if (withColors) mesh->SetColors(std::vector<engine::Color>(4, engine::Color{0.5f, 1, 1, 1}));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(MeshBuilder, MergesCopiesWithOffsetIndicesAndTransformedAttributes) {
    MeshBuilder builder;
    builder.Reset(Quad(true));
    builder.AddMeshInstance(glm::mat4(1.0f), engine::Color::White());
    // The scale applies first and the translation second: corner 2 at (1, 1, 0) becomes (2, 2, 0)
    // and then (7, 2, 0), which is vertex 4 + 2 = 6 of the merged mesh.
    builder.AddMeshInstance(glm::translate(glm::mat4(1.0f), {5, 0, 0}) * glm::scale(glm::mat4(1.0f), {2, 2, 2}),
                            engine::Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(builder.InstanceCount(), 2);
    std::vector<int> indices = builder.Indices();
    ASSERT_EQ(indices.size(), 12u);
    // The second copy repeats 0, 1, 2, 0, 2, 3 with each index raised by the four vertices of the
    // first copy.
    EXPECT_EQ(std::vector<int>(indices.begin() + 6, indices.end()), (std::vector<int>{4, 5, 6, 4, 6, 7}));

    auto merged = builder.CreateMesh();
    ASSERT_EQ(merged->VertexCount(), 8u);
    EXPECT_EQ(merged->Vertices()[6], glm::vec3(7, 2, 0));
    // Doubling the size takes a normal of length 1 to 1/2, as the inverse transpose does. The
    // tangent, in contrast, comes back at length 1 and keeps its sign in w.
    EXPECT_FLOAT_EQ(glm::length(merged->Normals()[6]), 0.5f);  // not renormalized
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(merged->Tangents()[6])), 1.0f);
    EXPECT_EQ(merged->Tangents()[6].w, -1.0f);
    EXPECT_EQ(merged->UVs(0)[6], glm::vec2(1, 1));
    // The colour of the source times that of the instance: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(merged->Colors()[6].r, 0.25f);
    EXPECT_TRUE(merged->UVs(1).empty());  // absent in the source, absent in the result
}

TEST(MeshBuilder, ASourceWithoutColoursGivesNoColoursAndResetReadsAnewOnlyForAnotherMesh) {
    MeshBuilder builder;
    auto plain = Quad(false);
    builder.Reset(plain);
    builder.AddMeshInstance(glm::mat4(1.0f), engine::Color{0.1f, 0.2f, 0.3f, 1});
    EXPECT_TRUE(builder.CreateMesh()->Colors().empty());

    plain->SetTriangles({0, 1, 2});  // changed behind the builder's back: the cache stays
    builder.Reset(plain);
    builder.AddMeshInstance(glm::mat4(1.0f), engine::Color::White());
    // Six indices are one copy of the two cached triangles: Reset dropped the earlier instance but
    // kept the geometry read before the change.
    EXPECT_EQ(builder.Indices().size(), 6u);

    builder.Reset(Quad(true));  // another mesh replaces the whole cache
    builder.AddMeshInstance(glm::mat4(1.0f), engine::Color::White());
    EXPECT_EQ(builder.CreateMesh()->Colors().size(), 4u);
    builder.Clear();
    EXPECT_EQ(builder.InstanceCount(), 0);
    EXPECT_EQ(builder.CreateMesh()->VertexCount(), 0u);
}

TEST(MeshBuilder, ASingularTransformLeavesNoNaN) {
    MeshBuilder builder;
    builder.Reset(Quad(false));
    // A scale of zero has no inverse and shrinks each tangent to length zero, so a plain
    // normalization would divide by zero. Tangents must come out as exact zeros, while for normals
    // only NaN is ruled out.
    builder.AddMeshInstance(glm::scale(glm::mat4(1.0f), {0, 0, 0}), engine::Color::White());
    auto merged = builder.CreateMesh();
    for (const auto& t : merged->Tangents()) EXPECT_EQ(glm::vec3(t), glm::vec3(0.0f));
    for (const auto& n : merged->Normals()) EXPECT_FALSE(glm::any(glm::isnan(n)));
}

TEST(PatchBuilder, AddsOneRendererPerInstanceUnderTheRootAndClearForgetsOnlyTheList) {
    auto& root = engine::SceneObject::Create("Patch");
    auto mesh = Quad(false);
    PatchBuilder builder;
    builder.Reset(mesh, {}, &root);
    // The glm constructor takes w first, so this quaternion is the identity rotation.
    builder.AddPatchInstance({1, 0, 2}, glm::quat(1, 0, 0, 0), {2, 2, 2});
    builder.AddPatchInstance({3, 0, 4}, glm::quat(1, 0, 0, 0), {1, 1, 1});
    auto renderers = builder.CreatePatch();
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(root.childCount(), 2u);
    // Renderers come back in the order the instances were added, so the first one stands at the
    // first position.
    EXPECT_EQ(renderers[0]->sceneObject().transform().localPosition, glm::vec3(1, 0, 2));
    EXPECT_EQ(renderers[0]->sceneObject().GetComponent<engine::MeshFilter>()->mesh, mesh);
    builder.Clear();
    EXPECT_EQ(builder.InstanceCount(), 0);
    EXPECT_TRUE(builder.CreatePatch().empty());
    // The two objects already built stay under the root after Clear, and the empty CreatePatch
    // adds none.
    EXPECT_EQ(root.childCount(), 2u);
}

}  // namespace
