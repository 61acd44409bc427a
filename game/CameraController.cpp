/*
 * Switches the live virtual camera by moving priorities between the previous and the new one, then
 * raises a signal with the new one. The static operations forward to the single instance
 * registered in Awake, which is kept with the signal in per-context storage. Start only records
 * the default camera as the active one, without touching its priority or raising the signal.
 */
#include "game/CameraController.h"

#include "engine/Cameras/CameraBrain.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

struct CameraControllerStatics {
    engine::Ref<CameraController> instance;  // never cleared; a destroyed controller reads as null
    engine::Signal<engine::VirtualCamera*> onCameraChanged;
};

CameraControllerStatics& Statics() { return engine::Context::Current().Get<CameraControllerStatics>(); }

}  // namespace

engine::Signal<engine::VirtualCamera*>& CameraController::OnCameraChanged() { return Statics().onCameraChanged; }

CameraController* CameraController::Instance() { return Statics().instance.get(); }

void CameraController::Awake() {
    if (Instance()) {
        engine::Log::Error("More than one instance of CameraController exist on the Scene!!");
        engine::World::Destroy(&sceneObject());
        // Returning here keeps the first controller registered while the duplicate is destroyed.
        return;
    }
    Statics().instance = this;
    if (auto* brain = engine::World::FindObjectOfType<engine::CameraBrain>()) mainCamera = &brain->transform();
}

void CameraController::Start() { activeCamera = defaultCamera; }

void CameraController::SetActiveCamera(engine::VirtualCamera* camera) {
    if (CameraController* controller = Instance()) controller->SetActiveCamera_(camera);
}

void CameraController::SetDefaultCamera() {
    if (CameraController* controller = Instance()) controller->SetActiveCamera_(controller->defaultCamera.get());
}

void CameraController::SetActiveCamera_(engine::VirtualCamera* camera) {
    // Lowering comes before raising, so choosing the camera that is already active still leaves it
    // at 20. A null camera only lowers the old one, and listeners receive null.
    if (activeCamera) activeCamera->priority = InactiveCamPriority;
    activeCamera = camera;
    if (camera) camera->priority = ActiveCamPriority;
    OnCameraChanged().Raise(camera);
}
