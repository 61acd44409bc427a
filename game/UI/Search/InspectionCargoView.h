#pragma once
// InspectionCargoView: the cargo tab of the inspection screen. It moves to the unloading area,
// where a tap opens a cargo object, and runs the contraband searcher on the unloaded cargo.
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "game/Cargo/CargoPlace.h"
#include "game/ContrabandSearcher.h"
#include "game/InputSystem.h"
#include "game/UI/SubView.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/Camera.h"
#include "engine/UI/Toggle.h"

class InspectionCargoView : public SubView {
public:
    std::shared_ptr<const SFXLibrary> sfx;
    engine::Ref<ContrabandSearcher> searcher;
    engine::Ref<engine::UI::Toggle> flashlightButton;
    engine::Ref<CargoPlace> cargoPlace;  // runtime: GameState::cargoPlace()
    engine::Ref<engine::Camera> cam;     // runtime: the main camera

    void Open() override;
    void Close() override;
    void ToggleFlashlight();
    void SwitchCamera(int dir);                    // the area has one camera
    void HandleEvent(const InputEventData& data);  // a tap opens the cargo object under it
    bool IsListening() const { return input.IsActive(); }

private:
    engine::Subscription input;
};
