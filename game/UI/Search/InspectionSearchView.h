#pragma once
// InspectionSearchView: the vehicle tab of the inspection screen. The player looks at the
// vehicle through its camera groups (outside, inside, engine, other), opens stashes through
// buttons placed over them, and searches with the contraband searcher. The flashlight's
// intensity follows the camera mode, and the first camera of the other group starts the sweep
// of a cargo heap.
#include <optional>
#include <vector>

#include "game/Cargo/CargoInteraction.h"
#include "game/ContrabandSearcher.h"
#include "game/EnergyBar.h"
#include "game/Screening/CurrentTraveller.h"
#include "game/UI/Search/CameraBeam.h"
#include "game/UI/Search/CameraFlashlightIntensity.h"
#include "game/UI/Search/VehicleStashButton.h"
#include "game/UI/SubView.h"
#include "game/Utility/PrefabsPool.h"
#include "game/Vehicles/VehicleCameras.h"
#include "game/Vehicles/VehicleStash.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene3D/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"

class Vehicle;

class InspectionSearchView : public SubView {
public:
    // --- Scene data ----------------------------------------------------------------------------
    engine::Ref<EnergyBar> energyBar;  // hidden while this tab is open
    std::vector<engine::Ref<engine::UI::Button>> directionButtons;  // previous and next camera
    std::vector<CameraFlashlightIntensity> cameraLightIntensity;
    std::vector<CameraBeam> cameraBeams;  // the beam's cone and probe per mode; none keeps the last
    engine::Ref<ContrabandSearcher> searcher;
    std::vector<engine::Ref<engine::UI::Toggle>> topToggles;  // outside, inside, engine, other: the current one is on
    engine::Ref<engine::UI::Toggle> flashlightButton;
    engine::Ref<engine::SceneObject> stashButtonsHolder;
    engine::Template stashButton;  // VehicleStashButton

    // --- Runtime -------------------------------------------------------------------------------
    engine::Ref<engine::Camera> cam;
    engine::Ref<VehicleCameras> cameras;
    std::vector<engine::Ref<VehicleStash>> stashes;
    std::optional<PrefabsPool<VehicleStashButton>> stashButtons;  // made at the first opening
    engine::Ref<CargoInteraction> cargoInteraction;              // the running heap sweep

    // The traveller whose vehicle the tab searches; handed down by the screen before the tab opens.
    void Init(const CurrentTraveller& inspected) { traveller = inspected; }
    void Open() override;
    void Close() override;

    // --- Buttons -------------------------------------------------------------------------------
    void NextCamera();
    void PreviousCamera();
    void SwitchToOutsideCamera();
    void SwitchToInsideCamera();  // a second press goes back outside
    void SwitchToEngineCamera();  // a second press goes back outside
    void SwitchToOtherCamera();   // a second press goes back outside
    void ToggleFlashlight();      // while on, drags aim the light and the camera stays
    void RemoveContraband() {}

protected:
    void Update() override;  // stash buttons follow their stashes on screen

private:
    void ResetFlashlightAndContraband();  // after opening and every camera change
    void SwitchMode(CameraMode mode);
    void ToggleMode(CameraMode mode, bool hidesDriver);
    void MarkCurrentMode();
    void ShowDirectionButtons();
    void ApplyIntensity();
    void ApplyBeam();
    void ShowStashButtons();
    void RestartHeap();
    void EndHeap();
    Vehicle* InspectedVehicle() const;  // null without one

    CurrentTraveller traveller;
};
