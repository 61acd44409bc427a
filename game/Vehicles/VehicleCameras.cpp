/*
 * Keeps one camera of the selected group live and the scene in step with it. Init,
 * SwitchCameraMode and SwitchCamera choose a group or index, then go through UpdateCamera, which
 * closes the old camera's part, activates the new camera and opens its part. ResetCamera hands the
 * view back to the default camera but keeps currentMode, so Init should run before the cameras are
 * used again.
 */
#include "game/Vehicles/VehicleCameras.h"

#include <string>

#include "game/Audio/AudioSystem.h"
#include "game/CameraController.h"
#include "game/Vehicles/CameraAnimatorTarget.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"

using engine::VirtualCamera;

void VehicleCameras::Init() {
    // None rather than Outside, so a later switch to Outside is not dropped as already current.
    currentMode = CameraMode::None;
    currentCameras = outsideCameras;
    currentCamera = nullptr;
    UpdateCamera();
    // The search screen calls this every time it opens; one subscription serves them all.
    if (!subscribed) {
        inputSubscription = InputSystem::InputEvent().Subscribe([this](const InputEventData& data) { HandleInput(data); });
        subscribed = true;
    }
}

void VehicleCameras::SwitchCameraMode(CameraMode mode) {
    if (mode == currentMode) return;
    cameraIndex = 0;
    currentMode = mode;
    // Zero applies to each mode but Inside, which is how leaving the cabin restores the sound
    // level.
    float attenuation = 0.0f;
    switch (mode) {
        case CameraMode::Outside: currentCameras = outsideCameras; break;
        case CameraMode::Inside:
            currentCameras = insideCameras;
            attenuation = insideAttenuation;
            break;
        case CameraMode::Engine: currentCameras = engineCameras; break;
        case CameraMode::Other: currentCameras = otherCameras; break;
        default: engine::Log::Error("Incorrect camera mode: " + std::to_string(static_cast<int>(mode))); break;
    }
    SetAttenuation(attenuation);
    UpdateCamera();
}

void VehicleCameras::SwitchCamera(int dir) {
    const int count = CurrentCamerasCount();
    const int previous = cameraIndex;
    cameraIndex += dir;
    // With three cameras, stepping on from 2 gives 3 and wraps to 0, and stepping back from 0
    // gives -1 and wraps to 2. In an empty group count - 1 is itself -1, hence the last check.
    if (cameraIndex < 0) cameraIndex = count - 1;
    if (cameraIndex > count - 1) cameraIndex = 0;
    if (cameraIndex < 0) cameraIndex = 0;  // an empty group
    // A group of one wraps back to the same index, and skipping the update keeps its part from
    // closing and reopening with the sound.
    if (cameraIndex != previous) UpdateCamera();
}

void VehicleCameras::ResetCamera() {
    TriggerTarget(currentCamera.get(), "Close");
    blockRotation = false;
    currentCamera = nullptr;
    currentDolly = nullptr;
    cameraIndex = 0;
    SetAttenuation(0.0f);
    CameraController::SetDefaultCamera();
}

void VehicleCameras::UpdateCamera() {
    // Must come before currentCamera is replaced, or the old camera's door or hood would stay
    // open.
    TriggerTarget(currentCamera.get(), "Close");
    const bool inRange = cameraIndex >= 0 && cameraIndex < CurrentCamerasCount();
    // An empty group has nothing to show; content gives every offered mode a camera.
    currentCamera = inRange ? currentCameras[static_cast<size_t>(cameraIndex)] : engine::Ref<VirtualCamera>{};
    // Set only for a camera with a dolly; HandleInput ignores drags while it is empty.
    currentDolly = currentCamera && currentCamera->HasDolly() ? currentCamera : engine::Ref<VirtualCamera>{};
    if (!currentCamera) return;
    CameraController::SetActiveCamera(currentCamera.get());
    if (auto* target = currentCamera->GetComponent<CameraAnimatorTarget>()) {
        if (target->target) target->target->SetTrigger("Open");
        if (target->audioClip) AudioSystem::PlayClip(target->audioClip);
    }
}

void VehicleCameras::HandleInput(const InputEventData& data) {
    if (!currentDolly || blockRotation || data.type != InputEventType::Drag) return;
    // Dragging to the right moves the camera backwards along its path.
    currentDolly->pathPosition -= data.dragDelta.x;
}

void VehicleCameras::SetAttenuation(float value) {
    if (mixer) mixer->SetFloat(AttenuationParameter, value);
}

void VehicleCameras::TriggerTarget(const VirtualCamera* camera, const char* trigger) {
    if (!camera) return;
    if (auto* target = camera->GetComponent<CameraAnimatorTarget>(); target && target->target)
        target->target->SetTrigger(trigger);
}
