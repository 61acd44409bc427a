#include "game/UI/Search/InspectionCargoView.h"

#include "game/Audio/AudioSystem.h"
#include "game/Cargo/CargoObject.h"
#include "game/CameraController.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"

void InspectionCargoView::Open() {
    SubView::Open();
    cargoPlace = GameState::cargoPlace();
    cam = engine::Camera::main();
    // The searcher listens before the camera moves, so the change rebuilds the indicators of
    // placements revealed at an earlier visit.
    if (searcher) {
        const std::vector<Contraband*> placements =
            cargoPlace ? cargoPlace->GetContrabandsInCargo() : std::vector<Contraband*>{};
        searcher->Begin(placements);
        searcher->ShapeBeam(beam.spotAngle, beam.searchSphereRadius);
    }
    if (cargoPlace) cargoPlace->Init();
    ShowHints();
    // Assigning replaces the subscription of an earlier opening, so taps are heard once.
    input = InputSystem::InputEvent().Subscribe([this](const InputEventData& data) { HandleEvent(data); });
}

// A heap cannot be unloaded: the tab says where it is searched instead of showing an empty floor.
void InspectionCargoView::ShowHints() {
    const bool crates = cargoPlace && !cargoPlace->spawnedStacks.empty();
    if (hint) hint->sceneObject().SetActive(crates);
    if (!onVehicleText) return;
    std::string lines;
    if (cargoPlace)
        for (const std::string& key : cargoPlace->keptOnVehicle)
            lines += (lines.empty() ? "" : ", ") + LanguageController::GetString(key);
    if (onVehiclePlate) onVehiclePlate->SetActive(!lines.empty());
    if (!lines.empty()) onVehicleText->SetText(LanguageController::GetStringFormat("search_cargoOnTruck", lines));
}

void InspectionCargoView::Close() {
    SubView::Close();
    CameraController::SetDefaultCamera();
    if (searcher) searcher->End();
    if (flashlightButton) flashlightButton->SetIsOnWithoutNotify(false);
    if (cargoPlace) cargoPlace->Deinit();
    // Assigning an empty subscription drops the handler, so taps stop reaching HandleEvent and
    // IsListening turns false.
    input = {};
}

void InspectionCargoView::ToggleFlashlight() {
    if (searcher) searcher->ToggleFlashlight();
}

void InspectionCargoView::SwitchCamera(int dir) {
    if (cargoPlace) cargoPlace->SwitchCamera(dir);
}

void InspectionCargoView::HandleEvent(const InputEventData& data) {
    if (data.type != InputEventType::Tap || !cam) return;
    engine::RaycastHit hit;
    const engine::Ray ray = cam->ScreenPointToRay(data.screenPosition);
    if (!engine::Physics::Raycast(ray, engine::Physics::Infinity, engine::LayerMask{engine::LayerMask::Everything}, hit) ||
        !hit.collider)
        return;
    // The collider may sit on a child of the cargo object, hence the search through its parents.
    // The sound and event follow only when ToggleOpen returns true.
    auto* cargo = hit.collider->GetComponentInParent<CargoObject>();
    if (!cargo || !cargo->ToggleOpen()) return;
    if (sfx) AudioSystem::PlayClip(sfx->cargoOpen);
    Events::CargoOpenned.Raise();
}
