// A closed shape may lose its back faces only where they cannot show: with the eye outside it and
// clear of the near plane, and with the winding the transform leaves it.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Render/FaceCulling.h"

namespace engine {
namespace {

constexpr glm::vec3 Eye{0, 2, 10};
const Bounds UnitBox{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};

FaceCulling Camera(float nearPlane = 0.3f) {
    const glm::mat4 view = glm::lookAt(Eye, glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    return FaceCulling::ForCamera(view, glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, nearPlane, 500.0f));
}

glm::mat4 At(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

TEST(FaceCulling, ACameraCullsOnlyBoxesTheEyeAndTheNearPlaneAreClearOf) {
    struct Case {
        const char* name;
        glm::mat4 model;
        float nearPlane;
        Faces faces;
    };
    const Case cases[] = {
        {"a box in front of the eye", At({0, 0, 0}), 0.3f, Faces::Front},
        {"a box around the eye", At(Eye, glm::vec3(4.0f)), 0.3f, Faces::Both},
        {"a box the near plane reaches into", At(Eye + glm::vec3(0, 0, -0.8f)), 0.5f, Faces::Both},
        {"the same box with a closer near plane", At(Eye + glm::vec3(0, 0, -0.8f)), 0.05f, Faces::Front},
        {"a box mirrored in x", At({0, 0, 0}, {-1, 1, 1}), 0.3f, Faces::FrontMirrored},
        {"a box mirrored twice", At({0, 0, 0}, {-1, -1, 1}), 0.3f, Faces::Front},
        {"a box flattened to nothing", At({0, 0, 0}, {1, 0, 1}), 0.3f, Faces::Both},
    };
    for (const Case& c : cases) EXPECT_EQ(Camera(c.nearPlane).For(UnitBox, c.model), c.faces) << c.name;
}

TEST(FaceCulling, TheSunCullsOnlyCastersPastItsMapsNearPlane) {
    const glm::mat4 view = glm::lookAt(Eye, glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 500.0f);
    ShadowFitSettings settings;
    settings.casterReach = 10.0f;
    const ShadowFrustum frustum = ShadowFrustum::Fit(view, projection, {0.3f, -1.0f, 0.2f}, settings);
    ASSERT_TRUE(frustum.IsValid());
    const FaceCulling sun = FaceCulling::ForShadow(frustum);
    EXPECT_EQ(sun.For(UnitBox, At({0, 1, 0})), Faces::Front) << "a box inside the light's box";
    EXPECT_EQ(sun.For(UnitBox, At({0, 1, 0}, {1, 400, 1})), Faces::Both) << "a mast out through its near plane";
}

}  // namespace
}  // namespace engine
