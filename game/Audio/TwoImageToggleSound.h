#pragma once
// TwoImageToggleSound: plays the effect library's buttonClick when the two-image toggle beside it
// changes (to either state).
#include <memory>

#include "game/Audio/SFXLibrary.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

class TwoImageToggleSound : public engine::Component {
public:
    std::shared_ptr<const SFXLibrary> sfx;

protected:
    void Awake() override;

private:
    engine::Subscription subscription;
};
