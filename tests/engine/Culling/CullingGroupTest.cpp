// Distance bands of bounding spheres and the callbacks on band changes.
#include "engine/Culling/CullingGroup.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"

using namespace engine;

namespace {

struct BandCase {
    float distance;  // of the reference point from the sphere's centre
    int band;
};

class CullingBands : public testing::TestWithParam<BandCase> {};

// Thresholds 30 and 100 around a sphere of radius 5: measured to the sphere's nearest point.
TEST_P(CullingBands, ASphereIsInTheBandOfItsNearestPoint) {
    CullingGroup group;
    group.SetBoundingSpheres({{{0, 0, 0}, 5}});
    group.SetBoundingDistances({30, 100});
    group.SetDistanceReferencePoint(glm::vec3(GetParam().distance, 0, 0));
    group.Update();
    EXPECT_EQ(group.GetDistance(0), GetParam().band);
}

INSTANTIATE_TEST_SUITE_P(Distances, CullingBands,
                         testing::Values(BandCase{0, 0}, BandCase{34.9f, 0}, BandCase{35, 1}, BandCase{104.9f, 1},
                                         BandCase{105, 2}, BandCase{5000, 2}));

TEST(CullingGroup, ReportsOnlySpheresThatChangeBandAndFollowsItsReference) {
    CullingGroup group;
    auto& camera = SceneObject::Create("Camera");
    group.SetDistanceReferencePoint(&camera.transform());
    group.SetBoundingSpheres({{{0, 0, 0}, 1}, {{50, 0, 0}, 1}, {{200, 0, 0}, 1}});
    std::vector<CullingGroupEvent> events;
    group.onStateChanged = [&](const CullingGroupEvent& e) { events.push_back(e); };
    group.SetBoundingDistances({10, 100});  // new thresholds report at once
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].index, 1);
    EXPECT_EQ(events[0].currentDistance, 1);
    EXPECT_EQ(events[1].index, 2);
    EXPECT_EQ(events[1].currentDistance, 2);

    events.clear();
    group.Update();
    EXPECT_TRUE(events.empty());  // nothing moved

    camera.transform().SetPosition({200, 0, 0});
    group.Update();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].previousDistance, 0);
    EXPECT_EQ(events[0].currentDistance, 2);
    EXPECT_EQ(events[2].currentDistance, 0);
    EXPECT_EQ(group.GetDistance(2), 0);
    EXPECT_EQ(group.GetDistance(99), 0);  // out of range
}

}  // namespace
