#include "game/UI/Search/InspectionSearchView.h"

#include <iterator>

#include "game/Vehicles/Vehicle.h"
#include "engine/Core/Log.h"

// --- Opening and closing -----------------------------------------------------------------------

void InspectionSearchView::Open() {
    SubView::Open();
    Vehicle* vehicle = InspectedVehicle();
    if (!vehicle) {
        engine::Log::Warning("SEARCH: no inspected vehicle to search");
        return;
    }
    if (searcher) {
        std::vector<Contraband*> placements;
        for (const auto& placement : vehicle->GetCachedContrabandsList())
            if (placement) placements.push_back(placement.get());
        searcher->Begin(placements);
    }
    stashes.clear();
    for (VehicleStash* stash : vehicle->GetComponentsInChildren<VehicleStash>()) stashes.emplace_back(stash);
    cam = engine::Camera::main();
    cameras = vehicle->cameras;
    if (cameras) {
        cameras->Init();
        // Must be set before the refresh below, which reads the mode to light a toggle and choose
        // the intensity.
        cameras->currentMode = CameraMode::Outside;
    }
    ResetFlashlightAndContraband();
    if (energyBar) energyBar->sceneObject().SetActive(false);
}

void InspectionSearchView::Close() {
    SubView::Close();
    // Leaving on the heap camera must not leave the sweep listening or its popup open.
    EndHeap();
    if (cameras) cameras->ResetCamera();
    if (searcher) searcher->End();
    if (flashlightButton) flashlightButton->SetIsOnWithoutNotify(false);
    for (const auto& toggle : topToggles)
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    if (energyBar) energyBar->sceneObject().SetActive(true);
    if (Vehicle* vehicle = InspectedVehicle()) vehicle->SetDriverModelActive(true);
}

// --- Camera buttons ----------------------------------------------------------------------------

void InspectionSearchView::NextCamera() {
    if (cameras) cameras->SwitchCamera(1);
    ResetFlashlightAndContraband();
}

void InspectionSearchView::PreviousCamera() {
    if (cameras) cameras->SwitchCamera(-1);
    ResetFlashlightAndContraband();
}

void InspectionSearchView::SwitchToOutsideCamera() {
    SwitchMode(CameraMode::Outside);
    ResetFlashlightAndContraband();
}

void InspectionSearchView::SwitchToInsideCamera() {
    ToggleMode(CameraMode::Inside, true);
    ResetFlashlightAndContraband();
}

void InspectionSearchView::SwitchToEngineCamera() {
    ToggleMode(CameraMode::Engine, true);
    ResetFlashlightAndContraband();
}

void InspectionSearchView::SwitchToOtherCamera() {
    ToggleMode(CameraMode::Other, false);
    ResetFlashlightAndContraband();
}

void InspectionSearchView::SwitchMode(CameraMode mode) {
    if (cameras) cameras->SwitchCameraMode(mode);
    // The driver sits in the cab whenever the vehicle is seen from outside, whichever group was
    // shown before.
    if (mode == CameraMode::Outside)
        if (Vehicle* vehicle = InspectedVehicle()) vehicle->SetDriverModelActive(true);
}

void InspectionSearchView::ToggleMode(CameraMode mode, bool hidesDriver) {
    // Pressing the button of the current group returns outside, where SwitchMode shows the driver
    // again. With hidesDriver false the driver is left as he was: going from Inside straight to
    // Other keeps him hidden.
    if (cameras && cameras->currentMode == mode) {
        SwitchMode(CameraMode::Outside);
        return;
    }
    SwitchMode(mode);
    if (hidesDriver)
        if (Vehicle* vehicle = InspectedVehicle()) vehicle->SetDriverModelActive(false);
}

void InspectionSearchView::ToggleFlashlight() {
    if (!searcher) return;
    searcher->ToggleFlashlight();
    // Reads the searcher's state after the toggle, so the rotation lock matches the light and is
    // released when it goes off.
    if (cameras) cameras->blockRotation = searcher->FlashlightOn();
}

// --- After every camera change -----------------------------------------------------------------

void InspectionSearchView::ResetFlashlightAndContraband() {
    MarkCurrentMode();
    ShowDirectionButtons();
    if (searcher) searcher->ResetFlashlight();
    ApplyIntensity();
    ApplyBeam();
    ShowStashButtons();
    RestartHeap();
}

// Only the group on screen is lit; a toggle's own flip on a press is undone here.
void InspectionSearchView::MarkCurrentMode() {
    // Positions match topToggles: in Engine mode only index 2 is lit. Toggles beyond the fourth
    // are left alone.
    static constexpr CameraMode order[] = {CameraMode::Outside, CameraMode::Inside, CameraMode::Engine, CameraMode::Other};
    for (size_t i = 0; i < topToggles.size() && i < std::size(order); ++i)
        if (topToggles[i]) topToggles[i]->SetIsOnWithoutNotify(cameras && cameras->currentMode == order[i]);
}

void InspectionSearchView::ShowDirectionButtons() {
    // The buttons are hidden only when the group has exactly one camera; without a camera rig they
    // stay visible.
    const bool several = !cameras || cameras->CurrentCamerasCount() != 1;
    for (const auto& button : directionButtons)
        if (button) button->sceneObject().SetActive(several);
}

void InspectionSearchView::ApplyIntensity() {
    if (!searcher || !cameras) return;
    bool matched = false;
    for (const CameraFlashlightIntensity& entry : cameraLightIntensity) {
        if (entry.mode != cameras->currentMode) continue;
        if (searcher->flashlight) searcher->flashlight->intensity = entry.intensity;  // the last match wins
        matched = true;
    }
    // A mode with no entry falls back to the searcher's own intensity instead of keeping that of
    // the previous mode.
    if (!matched) searcher->ResetIntensity();
}

void InspectionSearchView::ApplyBeam() {
    if (!searcher || !cameras) return;
    for (const CameraBeam& beam : cameraBeams)
        if (beam.mode == cameras->currentMode) searcher->ShapeBeam(beam.spotAngle, beam.searchSphereRadius);
}

void InspectionSearchView::ShowStashButtons() {
    if (!stashButtons && stashButton.IsValid()) stashButtons.emplace(stashButton);
    if (!stashButtons) return;
    stashButtons->Reset(true);
    if (!cameras) return;
    for (const auto& stash : stashes) {
        // A stash belongs to one camera, so its button exists only while that camera is current.
        // This is why the buttons are rebuilt on every change.
        if (!stash || stash->visibleInCamera != cameras->currentCamera) continue;
        if (VehicleStashButton* button = stashButtons->Next(stashButtonsHolder.get(), true)) button->Init(stash.get());
    }
}

void InspectionSearchView::RestartHeap() {
    // Ending the old sweep first means that leaving the heap camera stops it, and coming back
    // starts it afresh.
    EndHeap();
    Vehicle* vehicle = InspectedVehicle();
    if (!vehicle || !cameras || !traveller.HasCargo() || !vehicle->bigCargoSpawnPoint) return;
    auto* heap = vehicle->bigCargoSpawnPoint->GetComponentInChildren<CargoInteraction>();
    // Only the first of the other cameras counts. The null test on currentCamera keeps an unset
    // current camera from matching an unset first entry.
    const bool onHeapCamera = !cameras->otherCameras.empty() && cameras->currentCamera &&
                              cameras->currentCamera == cameras->otherCameras.front();
    if (!heap || !onHeapCamera) return;
    cargoInteraction = heap;
    heap->Begin();
}

void InspectionSearchView::EndHeap() {
    if (cargoInteraction) cargoInteraction->End();
    // Clearing the reference makes a second call do nothing, so Close and RestartHeap can both
    // call this whether or not a sweep is running.
    cargoInteraction = nullptr;
}

void InspectionSearchView::Update() {
    if (!cam || !stashButtons) return;
    for (VehicleStashButton* button : *stashButtons) {
        if (!button || !button->stash) continue;
        glm::vec3 screen = cam->WorldToScreenPoint(button->stash->transform().position());
        // Only x and y place the button; z is set to 0 so that the stash's depth does not carry
        // over to the UI.
        button->transform().SetPosition(glm::vec3(screen.x, screen.y, 0.0f));
    }
}

Vehicle* InspectionSearchView::InspectedVehicle() const { return traveller.vehicle.get(); }
