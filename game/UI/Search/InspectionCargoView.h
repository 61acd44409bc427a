#pragma once
// InspectionCargoView: the cargo tab of the inspection screen. It moves to the unloading area,
// where a tap opens a cargo object, and runs the contraband searcher on the unloaded cargo.
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "game/Cargo/CargoPlace.h"
#include "game/ContrabandSearcher.h"
#include "game/InputSystem.h"
#include "game/UI/Search/CameraBeam.h"
#include "game/UI/SubView.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/Camera.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

class InspectionCargoView : public SubView {
public:
    std::shared_ptr<const SFXLibrary> sfx;
    engine::Ref<ContrabandSearcher> searcher;
    engine::Ref<engine::UI::Toggle> flashlightButton;
    CameraBeam beam;                     // the beam's cone and probe at the unloading area
    engine::Ref<engine::UI::Text> hint;          // how to open a crate, shown while there are crates
    engine::Ref<engine::UI::Text> onVehicleText;  // which lines stayed on the truck
    engine::Ref<engine::SceneObject> onVehiclePlate;  // the text's plate, shown when some line did
    engine::Ref<CargoPlace> cargoPlace;  // runtime: GameState::cargoPlace()
    engine::Ref<engine::Camera> cam;     // runtime: the main camera

    void Open() override;
    void Close() override;
    void ToggleFlashlight();
    void SwitchCamera(int dir);                    // the area has one camera
    void HandleEvent(const InputEventData& data);  // a tap opens the cargo object under it
    bool IsListening() const { return input.IsActive(); }

private:
    void ShowHints();

    engine::Subscription input;
};
