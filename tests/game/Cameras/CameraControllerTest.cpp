// Switching cameras by priority through the controller's static operations.
#include <gtest/gtest.h>

#include <vector>

#include "game/CameraController.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

using engine::VirtualCamera;

namespace {

// Cameras compete by priority, and the tests check what CameraController's static operations do to
// those numbers. A switch sets the new camera to 20, lowers the one before it to 10 and raises
// OnCameraChanged with the new camera. MakeCamera supplies cameras with a known starting priority,
// and Scene adds the controller that the static calls act on. The remaining tests cover the
// absence of a controller, a second controller and a camera destroyed while active.
VirtualCamera& MakeCamera(const char* name, int priority) {
    auto& camera = engine::SceneObject::Create(name).AddComponent<VirtualCamera>();
    camera.priority = priority;
    return camera;
}

struct Scene {
    VirtualCamera& overview = MakeCamera("Overview", 15);
    VirtualCamera& a = MakeCamera("A", 5);
    VirtualCamera& b = MakeCamera("B", 5);
    // Members are initialised in the order they are declared, so overview must stay above this
    // one: the lambda runs at once and takes its address.
    CameraController& controller = [this]() -> CameraController& {
        auto& c = engine::SceneObject::Create("Cameras").AddComponent<CameraController>();
        c.defaultCamera = &overview;
        return c;
    }();
};

TEST(CameraController, WithoutAControllerSwitchesDoNothing) {
    auto& a = MakeCamera("A", 5);
    int events = 0;
    auto sub = CameraController::OnCameraChanged().Subscribe([&](VirtualCamera*) { ++events; });
    CameraController::SetActiveCamera(&a);
    CameraController::SetDefaultCamera();
    EXPECT_EQ(a.priority, 5);
    EXPECT_EQ(events, 0);
}

TEST(CameraController, SwitchingAThenBThenDefaultLowersEachPredecessor) {
    Scene s;
    // Set by hand because no frame runs here. Without it the first switch would have no
    // predecessor to lower.
    s.controller.activeCamera = s.overview;  // what the first frame does
    std::vector<VirtualCamera*> changes;
    auto sub = CameraController::OnCameraChanged().Subscribe([&](VirtualCamera* c) { changes.push_back(c); });

    CameraController::SetActiveCamera(&s.a);
    // The results do not depend on the starting values: overview goes from 15 to 10 and A from 5
    // to 20.
    EXPECT_EQ(s.overview.priority, 10);
    EXPECT_EQ(s.a.priority, 20);
    CameraController::SetActiveCamera(&s.b);
    EXPECT_EQ(s.a.priority, 10);
    CameraController::SetDefaultCamera();
    EXPECT_EQ(s.b.priority, 10);
    EXPECT_EQ(s.overview.priority, 20);
    EXPECT_EQ(changes, (std::vector<VirtualCamera*>{&s.a, &s.b, &s.overview}));
    EXPECT_EQ(s.controller.activeCamera.get(), &s.overview);
}

TEST(CameraController, SwitchingToTheActiveCameraKeepsItLiveAndStillTells) {
    Scene s;
    int events = 0;
    auto sub = CameraController::OnCameraChanged().Subscribe([&](VirtualCamera*) { ++events; });
    CameraController::SetActiveCamera(&s.a);
    // Here the predecessor and the new camera are the same, so lowering has to come before
    // raising. The other way round A would end at 10.
    CameraController::SetActiveCamera(&s.a);
    EXPECT_EQ(s.a.priority, 20);
    // Listeners are told about a repeated request too, although no priority changes.
    EXPECT_EQ(events, 2);
}

TEST(CameraController, ASecondControllerRemovesItself) {
    Scene s;
    std::vector<std::string> errors;
    // The error is expected, so it is kept out of the test output and collected through the
    // subscription instead.
    engine::Log::SetEchoToStderr(false);
    auto sub = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string& m) {
        if (type == engine::LogType::Error) errors.push_back(m);
    });
    auto& second = engine::SceneObject::Create("Second");
    second.AddComponent<CameraController>();
    EXPECT_EQ(errors, (std::vector<std::string>{"More than one instance of CameraController exist on the Scene!!"}));
    // The first controller stays the instance, even before the second is gone.
    EXPECT_EQ(CameraController::Instance(), &s.controller);
    // The removal is deferred, so the queue has to be processed before looking. The whole object
    // disappears, not only its component.
    engine::World::ProcessDestroys();
    EXPECT_EQ(engine::World::FindObject("Second"), nullptr);
}

TEST(CameraController, ADestroyedCameraIsNotLowered) {
    Scene s;
    CameraController::SetActiveCamera(&s.a);
    // The controller still has this camera as its active one. After this line s.a refers to a
    // destroyed object, so only B may be read.
    engine::World::DestroyImmediate(&s.a.sceneObject());
    CameraController::SetActiveCamera(&s.b);
    EXPECT_EQ(s.b.priority, 20);
}

}  // namespace
