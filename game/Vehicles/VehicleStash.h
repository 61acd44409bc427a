#pragma once
// VehicleStash: an openable hiding place of a vehicle (glove box, boot). Starts closed on every
// vehicle built; its state is not saved.
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "engine/Animation/Animator.h"
#include "engine/Cameras/VirtualCamera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class VehicleStash : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> visibleInCamera;  // its button is offered from this camera
    std::shared_ptr<const SFXLibrary> sfx;
    bool useSecondSFXVariant = false;
    engine::Ref<engine::Animator> animator;  // taken from its own object
    bool openned = false;

    void Toggle();

protected:
    void Awake() override;
};
