// The vehicle's inspection cameras: modes, wrap-around, the cabin's attenuation, animated parts
// and dolly drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CameraController.h"
#include "game/InputSystem.h"
#include "game/Vehicles/CameraAnimatorTarget.h"
#include "game/Vehicles/VehicleCameras.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Cameras/DollyTrack.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"

using namespace engine;

namespace {

// The rig is a car with three outside cameras and one camera in each other group, a
// CameraController to receive the switches and a mixer that exposes the attenuation parameter.
// SetUp wires these together, and a test then calls Init and drives VehicleCameras by mode, by
// step or by raising input events. Results are read in three places: the controller's active
// camera, the mixer's value and the camera's position on its track. OnCameraChanged serves as a
// counter of real switches.
class Rig : public testing::Test {
protected:
    void SetUp() override {
        controller.defaultCamera = &overview;
        // The group comes first, since the exposed parameter refers to it by name.
        mixer.AddGroup("Game");
        mixer.ExposeVolume(VehicleCameras::AttenuationParameter, "Game");
        cameras.mixer = &mixer;
        cameras.insideAttenuation = -12.0f;
        // Three cameras make wrapping visible in both directions. The groups of one below serve
        // the test where stepping has no effect.
        for (int i = 0; i < 3; ++i) cameras.outsideCameras.emplace_back(&Camera("Outside" + std::to_string(i)));
        cameras.insideCameras = {&Camera("Inside")};
        cameras.engineCameras = {&Camera("Engine")};
        cameras.otherCameras = {&Camera("Boot")};
    }

    VirtualCamera& Camera(const std::string& name) {
        auto& camera = SceneObject::Create(name, &root).AddComponent<VirtualCamera>();
        camera.priority = 0;
        return camera;
    }

    float Attenuation() const {
        // An impossible starting value: if the mixer did not know the parameter, the checks would
        // see 99 and not a believable 0.
        float db = 99.0f;
        mixer.GetFloat(VehicleCameras::AttenuationParameter, db);
        return db;
    }

    static InputEventData Drag(float dx) {
        InputEventData data;
        data.type = InputEventType::Drag;
        // The vertical part is deliberately not zero, so a dolly that used it would miss the
        // expected position.
        data.dragDelta = {dx, 0.3f};
        return data;
    }

    VirtualCamera& overview = SceneObject::Create("Overview").AddComponent<VirtualCamera>();
    CameraController& controller = SceneObject::Create("Controller").AddComponent<CameraController>();
    // Declared before cameras, which is added to it during initialisation.
    SceneObject& root = SceneObject::Create("Car");
    VehicleCameras& cameras = root.AddComponent<VehicleCameras>();
    AudioMixer mixer;
};

TEST_F(Rig, InitShowsTheFirstOutsideCamera) {
    cameras.Init();
    // Init leaves the mode at None although the outside group is in use, so the mode alone does
    // not tell which group is current.
    EXPECT_EQ(cameras.currentMode, CameraMode::None);
    EXPECT_EQ(cameras.currentCamera, cameras.outsideCameras[0]);
    EXPECT_EQ(controller.activeCamera, cameras.outsideCameras[0]);
    EXPECT_EQ(cameras.CurrentCamerasCount(), 3);
}

TEST_F(Rig, PreviousAndNextWrapAroundTheGroup) {
    cameras.Init();
    struct Step {
        int dir;
        int index;
    };
    // From index 0, -1 wraps to 2 and +1 wraps back to 0. Then 1 and 2 follow, and the last step
    // wraps once more.
    for (const Step step : {Step{-1, 2}, Step{+1, 0}, Step{+1, 1}, Step{+1, 2}, Step{+1, 0}}) {
        cameras.SwitchCamera(step.dir);
        EXPECT_EQ(cameras.CameraIndex(), step.index) << step.dir;
        EXPECT_EQ(controller.activeCamera, cameras.outsideCameras[static_cast<size_t>(step.index)]);
    }
}

TEST_F(Rig, AOneCameraGroupDoesNotSwitch) {
    cameras.Init();
    cameras.SwitchCameraMode(CameraMode::Inside);
    int changes = 0;
    // Subscribed after the mode switch, which raises an event of its own.
    auto sub = CameraController::OnCameraChanged().Subscribe([&](VirtualCamera*) { ++changes; });
    cameras.SwitchCamera(+1);
    cameras.SwitchCamera(-1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(cameras.CameraIndex(), 0);
}

TEST_F(Rig, OnlyTheInsideModeAttenuates) {
    cameras.Init();
    struct Case {
        CameraMode mode;
        float db;
    };
    // Inside comes before every other mode, so each expected 0 has to replace a -12 and cannot be
    // a value left from the start.
    for (const Case c : {Case{CameraMode::Inside, -12.0f}, Case{CameraMode::Engine, 0.0f}, Case{CameraMode::Inside, -12.0f},
                         Case{CameraMode::Other, 0.0f}, Case{CameraMode::Inside, -12.0f}, Case{CameraMode::Outside, 0.0f}}) {
        cameras.SwitchCameraMode(c.mode);
        EXPECT_EQ(Attenuation(), c.db) << static_cast<int>(c.mode);
    }
    // Reset is called from the inside mode, the only one where it has an attenuation to undo.
    cameras.SwitchCameraMode(CameraMode::Inside);
    cameras.ResetCamera();
    EXPECT_EQ(Attenuation(), 0.0f);
    EXPECT_EQ(controller.activeCamera.get(), &overview);
    EXPECT_FALSE(cameras.currentCamera);
}

TEST_F(Rig, AnUnknownModeIsReportedAndKeepsTheGroup) {
    cameras.Init();
    std::vector<std::string> errors;
    auto sub = Log::OnMessage().Subscribe([&](LogType type, const std::string& text) {
        if (type == LogType::Error) errors.push_back(text);
    });
    // 9 is not a mode that has a group. The outside group chosen by Init must survive, hence the
    // count of 3 below.
    cameras.SwitchCameraMode(static_cast<CameraMode>(9));
    EXPECT_EQ(errors, std::vector<std::string>{"Incorrect camera mode: 9"});
    EXPECT_EQ(cameras.CurrentCamerasCount(), 3);
}

TEST_F(Rig, TheEngineCameraOpensTheHoodAndClosesItWhenLeft) {
    auto& hood = SceneObject::Create("Hood", &root);
    auto& animator = hood.AddComponent<Animator>();
    animator.AddMotion("Open", AnimatorMotion{&hood, glm::angleAxis(1.0f, glm::vec3(1, 0, 0)), std::nullopt, 0.0f});
    // glm::quat takes w first, so this is the identity rotation: the hood back at rest.
    animator.AddMotion("Close", AnimatorMotion{&hood, glm::quat(1, 0, 0, 0), std::nullopt, 0.0f});
    // The link sits on the camera's object, so the hood moves because this particular camera is
    // shown, not because of the mode as such.
    cameras.engineCameras[0]->sceneObject().AddComponent<CameraAnimatorTarget>().target = &animator;
    cameras.Init();
    HeadlessBackend backend;
    // Counting starts after Init, whose own switch would otherwise add one.
    int changes = 0;
    auto sub = CameraController::OnCameraChanged().Subscribe([&](VirtualCamera*) { ++changes; });

    struct Step {
        CameraMode mode;
        const char* motion;
        int changes;
    };
    // Switching to the mode already current changes nothing: no event, no animation.
    for (const Step step : {Step{CameraMode::Engine, "Open", 1}, Step{CameraMode::Engine, "Open", 1},
                            Step{CameraMode::Outside, "Close", 2}}) {
        cameras.SwitchCameraMode(step.mode);
        // A frame lets the animator take up the requested motion before it is read.
        Frame::Run(backend);
        EXPECT_EQ(animator.CurrentMotion(), step.motion);
        EXPECT_EQ(changes, step.changes);
    }
}

TEST_F(Rig, DragsSlideTheDollyBackwardsUnlessBlocked) {
    auto& track = SceneObject::Create("Track", &root).AddComponent<DollyTrack>();
    // The track is 10 long, yet a drag of 0.25 changes pathPosition by 0.25: the drag is not
    // scaled by the track's length.
    track.waypoints = {{0, 0, 0}, {10, 0, 0}};
    cameras.outsideCameras[0]->dollyTrack = &track;
    cameras.outsideCameras[0]->pathPosition = 0.5f;
    // The search screen opens three times; one drag still moves the camera once.
    for (int i = 0; i < 3; ++i) cameras.Init();
    // Dragging forward moves backwards: 0.5 - 0.25 = 0.25. With one subscription per Init the
    // camera would have been moved three times.
    InputSystem::InputEvent().Raise(Drag(0.25f));
    EXPECT_FLOAT_EQ(cameras.outsideCameras[0]->pathPosition, 0.25f);

    cameras.blockRotation = true;
    InputSystem::InputEvent().Raise(Drag(0.25f));
    EXPECT_FLOAT_EQ(cameras.outsideCameras[0]->pathPosition, 0.25f);

    // Unblocked again, so only the event's type can keep the tap from moving the camera.
    cameras.blockRotation = false;
    InputEventData tap = Drag(0.25f);
    tap.type = InputEventType::Tap;
    InputSystem::InputEvent().Raise(tap);
    EXPECT_FLOAT_EQ(cameras.outsideCameras[0]->pathPosition, 0.25f);
}

}  // namespace
