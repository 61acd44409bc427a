#pragma once
// ToggleSound: plays the effect library's buttonClick when the control beside it is clicked or
// changes (to either state).
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

class ToggleSound : public engine::Component {
public:
    std::shared_ptr<const SFXLibrary> sfx;

protected:
    void Awake() override;

};
