/*
 * Tests splines whose t is a fraction of arc length and not the raw curve parameter, then a
 * container that evaluates several of them through its object's transform. Small builder functions
 * make shapes whose length, positions and tangents can be worked out by hand, and a table runs
 * them through one parameterised test. Further tests cover joints, too few knots, edits after a
 * length has been read, and an index with no spline.
 */
#include "engine/Splines/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Scene/SceneObject.h"
#include "engine/Splines/SplineContainer.h"

using namespace engine;

namespace {

constexpr float Eps = 1e-3f;
const float R2 = std::sqrt(0.5f);

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what, float eps = Eps) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

Spline Straight(glm::vec3 from, glm::vec3 to) { return Spline({{from}, {to}}); }

// A quarter circle of radius r in the XZ plane from (r, 0, 0) to (0, 0, r), with the usual
// four-point handle length that keeps a cubic within 0.03% of the circle.
Spline QuarterCircle(float r) {
    float k = 0.5522847f * r;
    // Handles are offsets from their knot: for r = 2, k is about 1.105 and the inner control
    // points are (2, 0, 1.105) and (1.105, 0, 2).
    return Spline({{{r, 0, 0}, {0, 0, 0}, {0, 0, k}}, {{0, 0, r}, {k, 0, 0}, {0, 0, 0}}});
}

// A straight road whose first handle bunches the curve parameter towards the far end: only an
// arc-length lookup keeps t = 0.5 at the middle.
Spline StraightWithUnevenHandles() { return Spline({{{0, 0, 0}, {0, 0, 0}, {8, 0, 0}}, {{10, 0, 0}}}); }

// Knots without handles join in straight legs, here of 4 and 3, so the length is 7 and the corner
// lies at t = 4/7.
Spline LShape() { return Spline({{{0, 0, 0}}, {{4, 0, 0}}, {{4, 0, 3}}}); }

struct PointCase {
    const char* name;
    // A plain function pointer, so shapes that take arguments need wrappers such as Line10 and
    // Circle2.
    Spline (*make)();
    float length;
    float t;
    glm::vec3 position;
    glm::vec3 tangent;
};

class SplineEvaluation : public testing::TestWithParam<PointCase> {};

TEST_P(SplineEvaluation, PositionAndTangentAtAnArcLengthFraction) {
    const PointCase& c = GetParam();
    Spline s = c.make();
    EXPECT_NEAR(s.GetLength(), c.length, c.length * 2e-4f + 1e-5f);  // the cubic circle is 0.01% long
    ExpectNear(s.EvaluatePosition(c.t), c.position, "position");
    ExpectNear(s.EvaluateTangent(c.t), c.tangent, "tangent");
}

Spline Line10() { return Straight({0, 0, 0}, {10, 0, 0}); }
Spline Circle2() { return QuarterCircle(2.0f); }
const float QuarterLength = std::numbers::pi_v<float>;  // 2π·2 / 4

INSTANTIATE_TEST_SUITE_P(
    Table, SplineEvaluation,
    testing::Values(PointCase{"LineStart", Line10, 10, 0.0f, {0, 0, 0}, {1, 0, 0}},
                    PointCase{"LineMiddle", Line10, 10, 0.5f, {5, 0, 0}, {1, 0, 0}},
                    PointCase{"LineEnd", Line10, 10, 1.0f, {10, 0, 0}, {1, 0, 0}},
                    PointCase{"UnevenHandlesMiddle", StraightWithUnevenHandles, 10, 0.5f, {5, 0, 0}, {1, 0, 0}},
                    PointCase{"UnevenHandlesQuarter", StraightWithUnevenHandles, 10, 0.25f, {2.5f, 0, 0}, {1, 0, 0}},
                    PointCase{"QuarterCircleStart", Circle2, QuarterLength, 0.0f, {2, 0, 0}, {0, 0, 1}},
                    PointCase{"QuarterCircleMiddle", Circle2, QuarterLength, 0.5f, {2 * R2, 0, 2 * R2}, {-R2, 0, R2}},
                    PointCase{"QuarterCircleEnd", Circle2, QuarterLength, 1.0f, {0, 0, 2}, {-1, 0, 0}},
                    PointCase{"LFirstLeg", LShape, 7, 0.5f, {3.5f, 0, 0}, {1, 0, 0}},
                    PointCase{"LSecondLeg", LShape, 7, 6.0f / 7.0f, {4, 0, 2}, {0, 0, 1}},
                    PointCase{"BeforeTheStartIsTheStart", Line10, 10, -0.5f, {0, 0, 0}, {1, 0, 0}},
                    PointCase{"PastTheEndIsTheEnd", Line10, 10, 1.5f, {10, 0, 0}, {1, 0, 0}},
                    PointCase{"NaNIsTheStart", Line10, 10, std::numeric_limits<float>::quiet_NaN(), {0, 0, 0}, {1, 0, 0}}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(Spline, EqualStepsOfTAreEqualDistances) {
    Spline s = QuarterCircle(2.0f);
    float step = s.GetLength() / 10.0f;
    for (int i = 0; i < 10; ++i) {
        float chord = glm::distance(s.EvaluatePosition(i / 10.0f), s.EvaluatePosition((i + 1) / 10.0f));
        // A chord is slightly shorter than its arc, about 0.3138 against pi / 10 = 0.3142, well
        // within the tolerance.
        EXPECT_NEAR(chord, step, 2e-3f) << "step " << i;
    }
}

TEST(Spline, SegmentsJoinAtTheirKnots) {
    Spline s = LShape();
    ExpectNear(s.EvaluatePosition(4.0f / 7.0f), {4, 0, 0}, "the corner");
    // Sampled just to each side, because the direction jumps at the corner itself.
    ExpectNear(s.EvaluateTangent(3.9f / 7.0f), {1, 0, 0}, "before the corner");
    ExpectNear(s.EvaluateTangent(4.1f / 7.0f), {0, 0, 1}, "after the corner");
}

TEST(Spline, TooFewKnotsHaveNoLengthAndNoDirection) {
    Spline empty;
    EXPECT_EQ(empty.GetLength(), 0.0f);
    EXPECT_EQ(empty.EvaluatePosition(0.5f), glm::vec3(0.0f));
    EXPECT_EQ(empty.EvaluateTangent(0.5f), glm::vec3(0.0f));
    Spline one({{{1, 2, 3}}});
    EXPECT_EQ(one.GetLength(), 0.0f);
    EXPECT_EQ(one.EvaluatePosition(0.7f), glm::vec3(1, 2, 3));
    EXPECT_EQ(one.EvaluateTangent(0.7f), glm::vec3(0.0f));
    // Two knots at one point have no length, so the tangent must be zero and not the NaN that
    // normalising a zero vector would give.
    Spline same({{{1, 1, 1}}, {{1, 1, 1}}});
    EXPECT_EQ(same.EvaluateTangent(0.5f), glm::vec3(0.0f));
}

TEST(Spline, EditingKnotsRebuildsTheLengths) {
    Spline s = Straight({0, 0, 0}, {10, 0, 0});
    s.Add({{10, 0, 5}});
    EXPECT_NEAR(s.GetLength(), 15.0f, 1e-4f);
    // The legs are now 5 and 5. The length was read before this edit, so a stored value left stale
    // would show up.
    s.SetKnot(0, {{5, 0, 0}});
    EXPECT_NEAR(s.GetLength(), 10.0f, 1e-4f);
    s.SetKnot(7, {{100, 0, 0}});  // refused
    EXPECT_EQ(s.Count(), 3u);
    EXPECT_NEAR(s.GetLength(), 10.0f, 1e-4f);
    s.Clear();
    EXPECT_EQ(s.GetLength(), 0.0f);
}

// --- Container -------------------------------------------------------------------------------

class Container : public testing::Test {
protected:
    void SetUp() override {
        road.transform().localPosition = {10, 0, 0};
        road.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        road.transform().localScale = glm::vec3(2.0f);
        roads.AddSpline(LShape());
        roads.AddSpline(Straight({0, 0, 0}, {10, 0, 0}));
    }
    SceneObject& road = SceneObject::Create("roads");
    SplineContainer& roads = road.AddComponent<SplineContainer>();
};

TEST_F(Container, EachSplineIsEvaluatedThroughTheContainersTransform) {
    ASSERT_EQ(roads.SplineCount(), 2u);
    // Lengths stay in the spline's own units: the container's scale of 2 does not double them.
    EXPECT_NEAR(roads.GetLength(0), 7.0f, 1e-4f);
    EXPECT_NEAR(roads.GetLength(1), 10.0f, 1e-4f);
    // Local +x turns to world -z, doubled, then moved by (10, 0, 0).
    ExpectNear(roads.EvaluatePosition(1, 0.5f), {10, 0, -10}, "middle of spline 1");
    ExpectNear(roads.EvaluatePosition(1, 1.0f), {10, 0, -20}, "end of spline 1");
    ExpectNear(roads.EvaluateTangent(1, 0.5f), {0, 0, -1}, "tangent of spline 1");
    // From local (4, 0, 3), the 3 along z becomes +6 on x and the 4 along x becomes -8 on z;
    // adding the offset of 10 gives x = 16.
    ExpectNear(roads.EvaluatePosition(0, 1.0f), {16, 0, -8}, "end of spline 0");
    // Still of unit length, although the transform scales by 2.
    ExpectNear(roads.EvaluateTangent(0, 1.0f), {1, 0, 0}, "tangent of spline 0 at its end");
    ExpectNear(roads.GetSpline(0)->EvaluatePosition(1.0f), {4, 0, 3}, "the spline itself stays local");
}

TEST_F(Container, AMissingSplineIsReportedAndGoesNowhere) {
    // SetUp adds two splines, so 2 is the first index without one.
    EXPECT_EQ(roads.GetSpline(2), nullptr);
    EXPECT_EQ(roads.GetLength(2), 0.0f);
    ExpectNear(roads.EvaluatePosition(2, 0.5f), {10, 0, 0}, "the container's position");
    EXPECT_EQ(roads.EvaluateTangent(2, 0.5f), glm::vec3(0.0f));
}

}  // namespace
