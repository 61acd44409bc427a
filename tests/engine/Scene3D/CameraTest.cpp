#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"

namespace engine {
namespace {

class CameraTest : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        camera = &SceneObject::Create("Camera").AddComponent<Camera>();
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenCentreLooksAlongForward) {
    camera->transform().localPosition = {1, 2, 3};
    camera->transform().SetLocalEulerAngles({0, 90, 0});  // now facing +x
    Ray ray = camera->ScreenPointToRay({640, 360});
    EXPECT_NEAR(glm::distance(ray.direction, camera->transform().forward()), 0.0f, 1e-4f);
    // The ray starts on the near plane and not at the camera, so its offset along forward equals
    // nearClipPlane.
    EXPECT_NEAR(glm::dot(ray.origin - glm::vec3(1, 2, 3), camera->transform().forward()), camera->nearClipPlane,
                1e-4f);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    camera->transform().localPosition = {0, 5, -10};
    camera->transform().SetLocalEulerAngles({20, 30, 0});
    const glm::vec3 points[] = {{0, 0, 0}, {3, 1, 2}, {-4, 6, 8}, {10, -2, 30}};
    for (glm::vec3 p : points) {
        glm::vec3 screen = camera->WorldToScreenPoint(p);
        EXPECT_GT(screen.z, 0.0f);
        // A pixel alone names a whole ray; the z kept from WorldToScreenPoint picks the point on
        // it.
        glm::vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f) << p.x << "," << p.y << "," << p.z;
        Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        glm::vec3 toPoint = glm::normalize(p - ray.origin);
        EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1.0f, 1e-5f);
    }
}

TEST_F(CameraTest, ScreenAxesFollowTheView) {
    // Up and right in the world are up and right on the screen (origin bottom-left).
    glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 640.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, 360.0f);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);  // behind
}

TEST_F(CameraTest, TargetTextureSetsThePixelSpace) {
    camera->targetTexture = std::make_shared<RenderTexture>(256, 128);
    EXPECT_EQ(camera->pixelSize(), glm::vec2(256, 128));
    glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 10});
    // Half of the texture's 256 by 128, not half of the screen.
    EXPECT_NEAR(centre.x, 128.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 64.0f, 1e-3f);
}

TEST_F(CameraTest, CullMaskAndLayerDistances) {
    camera->cullingMask = ~(1u << 5);
    camera->layerCullDistances[3] = 50.0f;
    // Layer 0 has no distance set here, so 900 is not too far for it; layer 3 is cut at 50.
    EXPECT_TRUE(camera->ShouldDraw(0, 900.0f));
    EXPECT_FALSE(camera->ShouldDraw(5, 1.0f));
    EXPECT_TRUE(camera->ShouldDraw(3, 49.0f));
    EXPECT_FALSE(camera->ShouldDraw(3, 51.0f));
    EXPECT_FALSE(camera->ShouldDraw(32, 1.0f));  // no such layer
}

TEST_F(CameraTest, BrokenClipPlanesStillGiveAFiniteProjection) {
    camera->nearClipPlane = 0.0f;
    camera->farClipPlane = -1.0f;
    // A zero field of view would divide by tan 0, and far lies behind near, so the projection has
    // to replace such values before using them.
    camera->fieldOfView = 0.0f;
    glm::mat4 p = camera->projectionMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(p[c][r]));
}

TEST_F(CameraTest, MainIsTheLowestDepthScreenCamera) {
    Camera& second = SceneObject::Create("Second").AddComponent<Camera>();
    second.depth = -1.0f;
    Camera& photo = SceneObject::Create("Photo").AddComponent<Camera>();
    photo.depth = -5.0f;
    photo.targetTexture = std::make_shared<RenderTexture>(64, 64);
    // Photo has the lowest depth, -5, but draws to a texture and is passed over. Of the screen
    // cameras -1 wins, and the fixture's camera follows once that one is disabled.
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
}

// The live cameras keep their own list; it must answer as a walk of the scene would.
TEST_F(CameraTest, MainFollowsStateChangesAndTakesTheFirstInHierarchyOnEqualDepths) {
    Camera& second = SceneObject::Create("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);  // equal depths: the first in the hierarchy
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    camera->SetEnabled(true);  // came live after the second, still first in the hierarchy
    EXPECT_EQ(Camera::main(), camera);
    second.depth = -1.0f;
    EXPECT_EQ(Camera::main(), &second);
    second.targetTexture = std::make_shared<RenderTexture>(8, 8);
    EXPECT_EQ(Camera::main(), camera);
    camera->sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    second.targetTexture = nullptr;
    World::DestroyImmediate(&second.sceneObject());
    EXPECT_EQ(Camera::main(), nullptr);
    camera->sceneObject().SetActive(true);
    EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
}  // namespace engine
