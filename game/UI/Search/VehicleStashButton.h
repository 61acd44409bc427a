#pragma once
// VehicleStashButton: the on-screen button that opens or closes one stash of the vehicle. The
// vehicle tab places it over its stash every frame.
#include "game/Vehicles/VehicleStash.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class VehicleStashButton : public engine::Component {
public:
    engine::Ref<VehicleStash> stash;

    void Init(VehicleStash* target) { stash = target; }
    void Clicked();  // opens or closes the stash

protected:
    void Awake() override;  // the button on this object calls Clicked

private:
    engine::Subscription buttonClick;
};
