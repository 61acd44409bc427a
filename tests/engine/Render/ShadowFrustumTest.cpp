// The sun's shadow box covers what a camera sees up to the shadow distance, reaches towards the
// sun for casters out of view, and sits on whole texels so a moving view does not make shadows crawl.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/Platform/Screen.h"
#include "engine/Render/ShadowFrustum.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/Camera.h"

namespace engine {
namespace {

// One camera placement with its light. The far plane is part of it because the shadow box ends at
// the far plane or the shadow distance, whichever is nearer.
struct Pose {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;  // degrees
    float farPlane;
    glm::vec3 sun;    // the way the light travels
};

// The third pose has the light going straight down, parallel to the world's up axis, where a light
// basis built from that axis alone would break down. The last has a far plane of 12, to try a view
// that ends early.
const Pose Poses[] = {
    {"overview, high sun", {-17, 9, 6}, {20, 135, 0}, 1000.0f, {0.3f, -1.0f, 0.4f}},
    {"close-up, low sun", {2, 1.2f, -3}, {10, -30, 0}, 1000.0f, {-0.9f, -0.3f, 0.2f}},
    {"looking down, sun overhead", {0, 3, 0}, {85, 0, 0}, 50.0f, {0.0f, -1.0f, 0.0f}},
    {"short far plane", {5, 2, 5}, {0, 200, 0}, 12.0f, {0.5f, -0.7f, -0.5f}},
};

class ShadowFrustumTest : public testing::Test {
protected:
    void SetUp() override {
        // The pixel positions in these tests assume this size: 1280 and 720 are the far edges, and
        // (640, 360) is the middle.
        Screen::SetSize(1280, 720);
        camera = &SceneObject::Create("Camera").AddComponent<Camera>();
    }
    // The camera is placed before its matrices are read, and it stays there, so later InView calls
    // describe the same view the box was fitted to.
    ShadowFrustum FitTo(const Pose& pose) {
        Place(pose);
        return ShadowFrustum::Fit(camera->worldToCameraMatrix(), camera->projectionMatrix(), pose.sun, settings);
    }
    void Place(const Pose& pose) {
        camera->transform().localPosition = pose.position;
        camera->transform().SetLocalEulerAngles(pose.euler);
        camera->farClipPlane = pose.farPlane;
    }
    // A point on the ray through a screen point, `depth` metres in front of the camera.
    glm::vec3 InView(glm::vec2 screen, float depth) const { return camera->ScreenToWorldPoint({screen, depth}); }

    Camera* camera = nullptr;
    ShadowFitSettings settings;
};

TEST_F(ShadowFrustumTest, EveryPointInViewUpToTheShadowDistanceIsInside) {
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(pose.name);
        const ShadowFrustum frustum = FitTo(pose);
        ASSERT_TRUE(frustum.IsValid());
        // Beyond the far plane nothing is seen, so the box need not reach further even when the
        // shadow distance is longer.
        const float reach = std::min(settings.maxDistance, pose.farPlane);
        for (float x : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            for (float y : {0.0f, 0.5f, 1.0f})
                for (float along : {0.0f, 0.3f, 0.7f, 1.0f}) {
                    // Runs from the near plane at 0 to just short of the reach at 1. The factor
                    // 0.999 keeps the last sample off the boundary, where rounding could put it on
                    // either side.
                    const float depth = camera->nearClipPlane + (reach - camera->nearClipPlane) * along * 0.999f;
                    const glm::vec3 p = InView({x * 1280.0f, y * 720.0f}, depth);
                    EXPECT_TRUE(frustum.Contains(p)) << "screen " << x << "," << y << " at " << depth << " m";
                }
    }
}

TEST_F(ShadowFrustumTest, ReachesTowardsTheSunButNotFarBeyondTheShadowDistance) {
    const Pose& pose = Poses[0];
    const ShadowFrustum frustum = FitTo(pose);
    const glm::vec3 middle = InView({640, 360}, 10.0f);
    // The pose stores the way the light travels, so the direction to the sun is its negative.
    const glm::vec3 towardsSun = -glm::normalize(pose.sun);
    EXPECT_TRUE(frustum.Contains(middle + towardsSun * (settings.casterReach * 0.9f)))
        << "a caster above the view, out of sight, would cast no shadow";
    EXPECT_FALSE(frustum.Contains(InView({640, 360}, settings.maxDistance * 3.0f)))
        << "the shadow distance does not bound the box";
    // The far plane of this pose is 1000, so the shadow distance is what limits the box.
    EXPECT_NEAR(frustum.distance(), settings.maxDistance, 1e-6f);
    EXPECT_EQ(frustum.mapSize(), settings.mapSize);
    // Texels small enough to show a wheel's shadow, at the overview camera.
    EXPECT_LT(frustum.texelSize(), 0.1f);
}

TEST_F(ShadowFrustumTest, MovingTheViewShiftsTheMapByWholeTexels) {
    const Pose& pose = Poses[0];
    const ShadowFrustum before = FitTo(pose);
    // The steps add up in this copy while the first fit stays put: after the third step the camera
    // is (0.383, 0.021, -0.283) from where it began.
    Pose moved = pose;
    for (glm::vec3 step : {glm::vec3(0.013f, 0, 0), glm::vec3(0, 0.021f, 0.007f), glm::vec3(0.37f, 0, -0.29f)}) {
        moved.position += step;
        const ShadowFrustum after = FitTo(moved);
        // Shifts can be counted in texels only if both fits have texels of the same size.
        ASSERT_NEAR(after.texelSize(), before.texelSize(), 1e-6f) << "the box changed size on a small move";
        for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(-4, 1.5f, -9), glm::vec3(6, 0.2f, 3)}) {
            const glm::vec4 a = before.viewProjection() * glm::vec4(world, 1.0f);
            const glm::vec4 b = after.viewProjection() * glm::vec4(world, 1.0f);
            for (int axis = 0; axis < 2; ++axis) {
                // The map spans 2 units from -1 to 1, so half the difference times the map size
                // gives texels: with a map of 2048, a difference of 0.001 is 1.024 texels and
                // would fail. There is no division by w because a parallel projection leaves it at
                // 1.
                const float texels = (b[axis] - a[axis]) * 0.5f * static_cast<float>(settings.mapSize);
                // Any whole number of texels passes, zero included; the tolerance leaves room for
                // float rounding.
                EXPECT_NEAR(texels, std::round(texels), 0.02f) << "axis " << axis << " after a step of " << step.x;
            }
        }
    }
}

TEST_F(ShadowFrustumTest, CastersAreCulledByTheirBoxes) {
    const ShadowFrustum frustum = FitTo(Poses[0]);
    const glm::vec3 middle = InView({640, 360}, 10.0f);
    struct Case {
        const char* name;
        Bounds box;
        bool touches;
    };
    // The second box has its centre 1.5 outside the left edge of the view but reaches 2 along
    // every axis, so it still contains the edge point. Testing centres alone would drop it. The
    // third lies 200 behind the camera.
    const Case cases[] = {
        {"in view", {middle, {1, 1, 1}}, true},
        {"straddling the edge", {InView({0, 360}, 20.0f) + camera->transform().right() * -1.5f, {2, 2, 2}}, true},
        {"far behind the camera", {Poses[0].position - camera->transform().forward() * 200.0f, {1, 1, 1}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(frustum.Intersects(c.box), c.touches) << c.name;
}

TEST_F(ShadowFrustumTest, CastersWhoseShadowMissesTheViewAreLeftOut) {
    const Pose& pose = Poses[0];
    const ShadowFrustum frustum = FitTo(pose);
    const glm::vec3 towardsSun = -glm::normalize(pose.sun);
    // The side of the view the light travels towards: a shadow cast there moves further out.
    const bool rightwards = glm::dot(camera->transform().right(), pose.sun) >= 0.0f;
    const glm::vec3 outwards = camera->transform().right() * (rightwards ? 1.0f : -1.0f);
    const glm::vec3 edge = InView({rightwards ? 1280.0f : 0.0f, 360}, 15.0f);
    struct Case {
        const char* name;
        glm::vec3 at;
        bool casts;
    };
    const Case cases[] = {
        {"in view", InView({640, 360}, 10.0f), true},
        {"out of sight towards the sun", InView({640, 360}, 10.0f) + towardsSun * 20.0f, true},
        {"just beside the view's edge", edge + outwards * 1.2f, true},
        {"beside the view, its shadow falling away", edge + outwards * 6.0f, false},
        {"beside the view on the sun's side", edge - outwards * 40.0f + towardsSun * 10.0f, true},
        {"past the shadow distance, away from the sun", InView({640, 360}, 60.0f) - towardsSun * 5.0f, false},
    };
    for (const Case& c : cases) {
        const Bounds box{c.at, {1, 1, 1}};
        ASSERT_TRUE(frustum.Intersects(box) || !c.casts) << c.name;
        EXPECT_EQ(frustum.CastsIntoView(box), c.casts) << c.name;
    }
    EXPECT_FALSE(ShadowFrustum{}.CastsIntoView({{0, 0, 0}, {1, 1, 1}}));
}

TEST_F(ShadowFrustumTest, NoFrustumFromBrokenInput) {
    Place(Poses[0]);
    const glm::mat4 view = camera->worldToCameraMatrix(), projection = camera->projectionMatrix();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    glm::mat4 broken = view;
    // glm stores matrices by column, so this is the x translation of the view; a single bad
    // element must be enough to refuse the fit.
    broken[3][0] = nan;
    ShadowFitSettings noDistance;
    noDistance.maxDistance = 0.0f;
    ShadowFitSettings noMap;
    noMap.mapSize = 0;
    struct Case {
        const char* name;
        ShadowFrustum frustum;
    };
    // Each fitted row breaks one input and keeps the others usable. The NaN rows need their own
    // check, since NaN compares false with every number and a test such as "length < limit" does
    // not catch it.
    const Case cases[] = {
        {"no light direction", ShadowFrustum::Fit(view, projection, {0, 0, 0})},
        {"light direction not a number", ShadowFrustum::Fit(view, projection, {nan, -1, 0})},
        {"view not a number", ShadowFrustum::Fit(broken, projection, {0, -1, 0})},
        {"no shadow distance", ShadowFrustum::Fit(view, projection, {0, -1, 0}, noDistance)},
        {"no map", ShadowFrustum::Fit(view, projection, {0, -1, 0}, noMap)},
        {"default", ShadowFrustum()},
    };
    // An invalid frustum answers false even for the camera's own position and for a box 200 wide,
    // so callers that skip the validity check find no casters.
    for (const Case& c : cases) {
        EXPECT_FALSE(c.frustum.IsValid()) << c.name;
        EXPECT_FALSE(c.frustum.Contains(camera->transform().position())) << c.name;
        EXPECT_FALSE(c.frustum.Intersects({{0, 0, 0}, {100, 100, 100}})) << c.name;
    }
}

}  // namespace
}  // namespace engine
