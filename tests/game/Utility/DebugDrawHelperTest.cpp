// The debug shapes, checked on the lines they hand to the engine.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "game/Utility/DebugDrawHelper.h"
#include "engine/Render/DebugLines.h"

namespace {

using Lines = std::vector<engine::DebugLine>;

// Each drawing call has to be followed by a take before the next one, or the counts and indices
// below would mix lines of two shapes.
Lines Take() { return engine::DebugLines::TakeFrame(); }

size_t CountColor(const Lines& lines, engine::Color c) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.color == c; }));
}

TEST(DebugDrawHelper, UnitSphereTableIsThreeCirclesOf16) {
    const auto& points = DebugDrawHelper::UnitSphere();
    ASSERT_EQ(points.size(), 48u);
    EXPECT_EQ(points[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(points[16], glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(points[32], glm::vec4(0, 0, 1, 1));
    // With 16 points to a circle, index 4 is 4 * 360 / 16 = 90 degrees. The tolerance absorbs the
    // rounding of the trigonometry.
    EXPECT_NEAR(points[4].y, 1, 1e-6f);  // a quarter turn in the XY plane
}

TEST(DebugDrawHelper, SphereDraws48SegmentsAtTheRadius) {
    DebugDrawHelper::DrawSphere({1, 2, 3, 1}, 0.1f, engine::Color::Red());
    Lines lines = Take();
    // Three closed circles of 16 segments give 48 lines. Both ends are measured, so a segment
    // leading to a wrong point fails too.
    ASSERT_EQ(lines.size(), 48u);
    for (const auto& l : lines) {
        EXPECT_NEAR(glm::distance(l.start, glm::vec3(1, 2, 3)), 0.1f, 1e-5f);
        EXPECT_NEAR(glm::distance(l.end, glm::vec3(1, 2, 3)), 0.1f, 1e-5f);
    }
}

TEST(DebugDrawHelper, FrustumHasNearRedFarBlueAndMagentaEdges) {
    DebugDrawHelper::DrawFrustum(glm::perspective(1.0f, 1.5f, 0.5f, 20.0f));
    Lines lines = Take();
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(CountColor(lines, {1, 0, 0, 1}), 4u);
    EXPECT_EQ(CountColor(lines, {1, 0, 1, 1}), 4u);
    EXPECT_EQ(CountColor(lines, {0, 0, 1, 1}), 4u);
    // The camera looks down negative z, so the near plane at 0.5 has corners at z = -0.5 and the
    // sign is flipped first.
    EXPECT_NEAR(-lines[0].start.z, 0.5f, 1e-4f);  // a near corner lies on the near plane
}

struct SplitCase {
    int start, count;
    size_t coloured;
};

class FrustumSplits : public testing::TestWithParam<SplitCase> {};

// The count behaves as an exclusive end index, not as a number of splits. Each split drawn is a
// rectangle of four lines: {1, 3} draws splits 1 and 2, giving 8, while {2, 1} is an empty range
// and gives 0. The black limit is there in each case, even when no split is drawn.
TEST_P(FrustumSplits, DrawTheBlackLimitAndTheSplitsInRange) {
    DebugDrawHelper::DrawFrustumSplits(glm::perspective(1.0f, 1.0f, 1.0f, 10.0f), 0.5f, {0.2f, 0.4f, 0.8f},
                                       GetParam().start, GetParam().count, engine::Color::Green());
    Lines lines = Take();
    EXPECT_EQ(CountColor(lines, engine::Color::Black()), 4u);
    EXPECT_EQ(CountColor(lines, engine::Color::Green()), GetParam().coloured);
}

INSTANTIATE_TEST_SUITE_P(Table, FrustumSplits,
                         testing::Values(SplitCase{0, 3, 12}, SplitCase{1, 3, 8}, SplitCase{3, 3, 0},
                                         SplitCase{2, 1, 0},
                                         SplitCase{0, 5, 12}));  // more than three: clamped, no read past z

// The plane is given as a normal and a distance, so (0, 1, 0, 2) is centred on (0, 2, 0). A normal
// along Y has a zero cross product with the Y axis, and the side lengths of 4 would collapse
// without another reference axis. The last of the seven lines is the normal, one unit long and in
// its own colour.
TEST(DebugDrawHelper, PlaneFacingUpUsesXAsReferenceAndIsCentredOnItsDistance) {
    DebugDrawHelper::DrawPlane(glm::vec4(0, 1, 0, 2), 4.0f, engine::Color::White(), 1.0f, engine::Color::Red());
    Lines lines = Take();
    ASSERT_EQ(lines.size(), 7u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::distance(lines[i].start, lines[i].end), 4.0f, 1e-5f);
        EXPECT_NEAR(lines[i].start.y, 2.0f, 1e-5f);
    }
    EXPECT_EQ(lines[6].start, glm::vec3(0, 2, 0));
    EXPECT_EQ(lines[6].end, glm::vec3(0, 3, 0));
    EXPECT_EQ(lines[6].color, engine::Color::Red());
}

TEST(DebugDrawHelper, PointAxesBoxAndQuad) {
    DebugDrawHelper::DrawPoint({0, 0, 0, 1}, 1, engine::Color::White());
    EXPECT_EQ(Take().size(), 3u);
    DebugDrawHelper::DrawAxes(glm::vec4(1, 1, 1, 1), 2);
    Lines axes = Take();
    ASSERT_EQ(axes.size(), 3u);
    // The axes come in the order X, Y, Z, so index 1 runs from y = 1 to 1 + 2 = 3.
    EXPECT_EQ(axes[1].end, glm::vec3(1, 3, 1));
    EXPECT_EQ(axes[1].color, engine::Color::Green());
    DebugDrawHelper::DrawBox({0, 0, 0, 1}, {2, 4, 6}, engine::Color::White());
    Lines box = Take();
    ASSERT_EQ(box.size(), 12u);
    // The second argument is the full size: half of (2, 4, 6) around the origin gives this corner.
    EXPECT_EQ(box[0].start, glm::vec3(-1, 2, -3));
    DebugDrawHelper::DrawQuad(glm::scale(glm::mat4(1), {2, 2, 2}), engine::Color::White());
    // The untransformed quad reaches half a unit from its centre, so a scale of 2 puts this corner
    // at (-1, 1, 0).
    EXPECT_EQ(Take()[0].start, glm::vec3(-1, 1, 0));
}

}  // namespace
