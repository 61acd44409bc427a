#pragma once
// VehicleCameras: the inspection cameras of one vehicle, grouped by viewpoint. Switches groups
// and cameras through the camera controller, slides the current camera along its dolly on drags,
// dims the game's sound inside the cabin and opens the part a camera looks at.
#include <vector>

#include "game/InputSystem.h"
#include "game/Vehicles/CameraMode.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class VehicleCameras : public engine::Component {
public:
    using CameraList = std::vector<engine::Ref<engine::VirtualCamera>>;
    static constexpr const char* AttenuationParameter = "attenuation";

    CameraList outsideCameras;
    CameraList engineCameras;
    CameraList insideCameras;
    CameraList otherCameras;  // the first also frames the truck's cargo
    CameraMode currentMode = CameraMode::None;
    engine::AudioMixer* mixer = nullptr;  // exposes "attenuation"; none: no dimming
    float insideAttenuation = -10.0f;     // dB in the Inside mode
    bool blockRotation = false;           // drags leave the camera (the flashlight is on)
    engine::Ref<engine::VirtualCamera> currentCamera;

    void Init();                            // back to the outside group, subscribed once to gestures
    void SwitchCameraMode(CameraMode mode);
    void SwitchCamera(int dir);             // +1 next, -1 previous, wrapping
    void ResetCamera();                     // back to the scene's default camera
    void UpdateCamera();                    // the current group's camera at the index goes live
    void HandleInput(const InputEventData& data);
    int CurrentCamerasCount() const { return static_cast<int>(currentCameras.size()); }
    int CameraIndex() const { return cameraIndex; }

protected:
    void OnDestroy() override { inputSubscription = {}; }

private:
    void SetAttenuation(float value);
    static void TriggerTarget(const engine::VirtualCamera* camera, const char* trigger);

    int cameraIndex = 0;
    CameraList currentCameras;
    engine::Ref<engine::VirtualCamera> currentDolly;
    engine::Subscription inputSubscription;
    bool subscribed = false;
};
