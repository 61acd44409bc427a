// A draw may skip the shadow lookup only where no caster can shade it: the answer must never be
// "no" where the shadow map would darken a pixel.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Render/ShadowReach.h"

namespace engine {
namespace {

constexpr glm::vec3 Eye{0, 10, -20};
constexpr glm::vec3 Sun{0.3f, -1.0f, 0.2f};  // the way the light travels

class ShadowReachTest : public testing::Test {
protected:
    void SetUp() override {
        const glm::mat4 view = glm::lookAt(Eye, glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
        const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 500.0f);
        frustum = ShadowFrustum::Fit(view, projection, Sun);
        ASSERT_TRUE(frustum.IsValid());
        reach.Reset(frustum, Eye);
    }
    ShadowFrustum frustum;
    ShadowReach reach;
};

TEST_F(ShadowReachTest, OnlyBoxesACasterCanShadeAreReached) {
    const Bounds pole{{0, 2, 0}, {0.1f, 2, 0.1f}};
    const Bounds farPole{{0, 2, 80}, {0.1f, 2, 0.1f}};  // past the shadow distance from the eye
    reach.AddCaster(pole);
    reach.AddCaster(farPole);
    // The sun's line through the pole's top: where it meets the ground, and a point up it.
    const glm::vec3 dir = glm::normalize(Sun);
    const glm::vec3 top{0, 4, 0};
    const glm::vec3 tip = top + dir * (4.0f / -dir.y);
    const glm::vec3 above = top - dir * (5.0f / -dir.y);
    struct Case {
        const char* name;
        Bounds box;
        bool reached;
    };
    const Case cases[] = {
        {"the ground under the pole's shadow", {{tip.x, 0, tip.z}, {1, 0.05f, 1}}, true},
        {"the pole itself (its own shadow)", pole, true},
        {"the ground just past the shadow's tip", {{tip.x + 1.15f, 0, tip.z}, {1, 0.05f, 1}}, true},
        {"the ground beside the pole, off the sun's way", {{-8, 0, 6}, {1, 0.05f, 1}}, false},
        {"a roof over the pole, between it and the sun", {above, {1, 0.05f, 1}}, false},
        {"the ground under the far pole", {{0, 0, 80}, {3, 0.05f, 3}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(reach.Reaches(c.box), c.reached) << c.name;
}

TEST_F(ShadowReachTest, NothingIsReachedWithoutCastersOrWithoutAMap) {
    const Bounds ground{{0, 0, 0}, {50, 0.05f, 50}};
    EXPECT_FALSE(reach.Reaches(ground)) << "no casters";
    reach.AddCaster({{0, 1, 0}, {1, 1, 1}});
    EXPECT_TRUE(reach.Reaches(ground));
    reach.Reset(ShadowFrustum{}, Eye);
    reach.AddCaster({{0, 1, 0}, {1, 1, 1}});
    EXPECT_FALSE(reach.Reaches(ground)) << "a pass without a shadow map";
    reach.Reset(frustum, Eye);
    EXPECT_FALSE(reach.Reaches(ground)) << "a new pass forgets the last one's casters";
}

}  // namespace
}  // namespace engine
