/*
 * Tests how blend shape weights deform a mesh. A mesh holds named shapes, each a series of frames
 * with offsets per vertex, while BlendShapeWeights holds one weight per shape index and is applied
 * to a mesh from outside. Because the two are kept apart, the tests also cover frames that do not
 * fit and weights for shapes a mesh does not have.
 */
#include "engine/Render/BlendShapeWeights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Render/Mesh.h"

namespace engine {
namespace {

// Two vertices; the "swept" shape flattens vertex 0 from y = 1 to y = 0 in two frames.
Mesh Heap() {
    Mesh mesh;
    mesh.name = "heap";
    mesh.SetVertices({{0, 1, 0}, {1, 0, 0}});
    mesh.SetNormals({{0, 1, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.AddBlendShapeFrame("swept", 50.0f, {{0, -0.2f, 0}, {0, 0, 0}}));
    // Offsets count from the base mesh, not from the previous frame: -1 takes y from 1 to 0. Only
    // this frame carries normal offsets.
    EXPECT_TRUE(mesh.AddBlendShapeFrame("swept", 100.0f, {{0, -1, 0}, {0, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}));
    return mesh;
}

struct WeightCase {
    const char* name;
    float weight;
    float y;  // vertex 0 after blending
};

class BlendShapeWeight : public testing::TestWithParam<WeightCase> {};

TEST_P(BlendShapeWeight, BlendsBetweenTheFramesAroundTheWeight) {
    Mesh mesh = Heap();
    BlendShapeWeights weights;
    // Index 0 is "swept", the only shape of the mesh.
    weights.SetWeight(0, GetParam().weight);
    std::vector<glm::vec3> positions, normals;
    weights.Apply(mesh, positions, normals);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NEAR(positions[0].y, GetParam().y, 1e-5f);
    EXPECT_EQ(positions[1], glm::vec3(1, 0, 0));
    // At full weight the base normal plus its offset is (1, 1, 0) with length 1.414, so the result
    // has to be normalised again.
    EXPECT_NEAR(glm::length(normals[0]), 1.0f, 1e-5f) << "normals stay unit length";
}

// Below the first frame its offset is scaled: 25 of 50 gives -0.1 and y = 0.9. Between frames the
// offsets are interpolated: 75 is halfway from -0.2 to -1, so -0.6 and y = 0.4.
INSTANTIATE_TEST_SUITE_P(Table, BlendShapeWeight,
                         testing::Values(WeightCase{"Untouched", 0.0f, 1.0f},
                                         WeightCase{"HalfOfTheFirstFrame", 25.0f, 0.9f},
                                         WeightCase{"AtTheFirstFrame", 50.0f, 0.8f},
                                         WeightCase{"BetweenFrames", 75.0f, 0.4f},
                                         WeightCase{"Swept", 100.0f, 0.0f}),
                         [](const testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

TEST(BlendShapes, FramesThatDoNotFitTheMeshAreRefused) {
    Mesh mesh = Heap();
    EXPECT_FALSE(mesh.AddBlendShapeFrame("swept", 80.0f, {{0, 0, 0}, {0, 0, 0}})) << "weights must rise";
    EXPECT_FALSE(mesh.AddBlendShapeFrame("other", 100.0f, {{0, 0, 0}})) << "one offset per vertex";
    EXPECT_FALSE(mesh.AddBlendShapeFrame("other", 100.0f, {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}}));
    // A refused frame must not leave an empty shape called "other" behind.
    EXPECT_EQ(mesh.BlendShapeCount(), 1);
    EXPECT_EQ(mesh.GetBlendShapeIndex("swept"), 0);
    EXPECT_EQ(mesh.GetBlendShapeIndex("other"), -1);
    EXPECT_EQ(mesh.GetBlendShape(3), nullptr);
}

TEST(BlendShapes, NewVerticesOfAnotherCountDropTheShapes) {
    Mesh mesh = Heap();
    mesh.SetVertices({{0, 2, 0}, {1, 0, 0}});
    EXPECT_EQ(mesh.BlendShapeCount(), 1) << "the same count keeps them";
    // The offsets are stored per vertex, so they cannot be matched to a mesh with one vertex
    // instead of two.
    mesh.SetVertices({{0, 0, 0}});
    EXPECT_EQ(mesh.BlendShapeCount(), 0);
    Mesh cleared = Heap();
    cleared.Clear();
    EXPECT_EQ(cleared.BlendShapeCount(), 0);
}

TEST(BlendShapes, WeightsForShapesTheMeshLacksAreSkipped) {
    Mesh mesh = Heap();
    BlendShapeWeights weights;
    EXPECT_FALSE(weights.Any());
    weights.SetWeight(-1, 100.0f);  // refused
    // Accepted although no mesh is known yet; whether shape 4 exists matters only in Apply, which
    // passes over it. The unset indices before it read as 0.
    weights.SetWeight(4, 100.0f);
    EXPECT_TRUE(weights.Any());
    EXPECT_EQ(weights.GetWeight(4), 100.0f);
    EXPECT_EQ(weights.GetWeight(2), 0.0f);
    EXPECT_EQ(weights.GetWeight(-1), 0.0f);
    std::vector<glm::vec3> positions, normals;
    weights.Apply(mesh, positions, normals);
    EXPECT_EQ(positions, mesh.Vertices());
}

}  // namespace
}  // namespace engine
