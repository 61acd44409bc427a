#pragma once
// AudioListener: marks the object that hears the scene (the main camera). Our mixer is not
// positional, so it only has to exist once; a second one warns.
#include "engine/Scene/Component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void Awake() override;
};

}  // namespace engine
