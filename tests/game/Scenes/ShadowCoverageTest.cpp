// The sun's shadow covers what the player looks at in the main scene: every surface in view of
// the checkpoint camera and of each inspection camera of every vehicle, up to the shadow
// distance, lies inside the shadow frustum fitted to that camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/Localization/LanguageController.h"
#include "game/Scenes/MainScene.h"
#include "game/Scenes/VehicleTemplates.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Scene3D/SceneRenderer.h"
#include "support/HeadlessMainScene.h"

using namespace engine;

namespace {

class ShadowCoverage : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        scene.Start("checkpoint-shadows");
    }
    void TearDown() override { scene.Stop(); }

    // The shadow of the camera's own pass in a freshly built frame.
    static ShadowFrustum ShadowOf(const Camera& camera) {
        DrawList list;
        SceneRenderer::Build(list);
        for (const ScenePass& pass : list.passes)
            if (!pass.camera.target && pass.camera.view == camera.worldToCameraMatrix()) return pass.shadow.frustum;
        ADD_FAILURE() << "no pass for the camera";
        return {};
    }

    // Every renderer's centre and a grid of screen points the camera sees nearer than the shadow
    // distance are inside; returns how many points were checked.
    static int ExpectCovered(const Camera& camera) {
        const ShadowFrustum shadow = ShadowOf(camera);
        EXPECT_TRUE(shadow.IsValid()) << "the sun casts no shadow in this view";
        if (!shadow.IsValid()) return 0;
        const float reach = shadow.distance() * 0.99f;
        const glm::vec2 size = camera.pixelSize();
        int checked = 0;
        World::ForEachComponent<MeshRenderer>([&](MeshRenderer& r) {
            if (!r.isActiveAndEnabled()) return;
            const glm::vec3 centre = r.bounds().center;
            const glm::vec3 screen = camera.WorldToScreenPoint(centre);
            if (screen.z < camera.nearClipPlane || screen.z > reach || screen.x < 0 || screen.y < 0 ||
                screen.x > size.x || screen.y > size.y)
                return;
            ++checked;
            EXPECT_TRUE(shadow.Contains(centre)) << r.sceneObject().name() << " at " << screen.z << " m";
        });
        for (float x : {0.0f, 0.5f, 1.0f})
            for (float y : {0.0f, 0.5f, 1.0f})
                for (float depth : {camera.nearClipPlane * 1.01f, 2.0f, reach * 0.5f, reach}) {
                    ++checked;
                    EXPECT_TRUE(shadow.Contains(camera.ScreenToWorldPoint({x * size.x, y * size.y, depth})))
                        << "screen " << x << "," << y << " at " << depth << " m";
                }
        return checked;
    }

    testsupport::HeadlessMainScene scene;
};

}  // namespace

TEST_F(ShadowCoverage, TheCheckpointViewAndEveryInspectionCameraAreInsideTheSunsShadow) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    {
        SCOPED_TRACE("checkpoint view");
        EXPECT_GT(ExpectCovered(*camera), 40);
    }
    SceneObject* inspection = World::FindObject("InspectionPoint");
    ASSERT_NE(inspection, nullptr);
    for (const Template& vehicle : VehicleTemplates::All()) {
        SceneObject& instance = Instantiate(vehicle);
        instance.transform().SetPosition(inspection->transform().position());
        instance.transform().SetRotation(inspection->transform().rotation());
        const auto cameras = instance.GetComponentsInChildren<VirtualCamera>(true);
        ASSERT_FALSE(cameras.empty()) << vehicle.name();
        for (const VirtualCamera* view : cameras) {
            SCOPED_TRACE(vehicle.name() + " " + view->sceneObject().name());
            const CameraPose pose = view->State();
            camera->transform().SetPosition(pose.position);
            camera->transform().SetRotation(pose.rotation);
            EXPECT_GT(ExpectCovered(*camera), 36);
        }
        World::DestroyImmediate(&instance);
    }
}
