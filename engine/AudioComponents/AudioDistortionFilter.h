#pragma once
// AudioDistortionFilter: how much the voice of the AudioSourceComponent on the same object is
// distorted, 0 (clean) to 1. The engine sound of a vehicle drives it with the vehicle's speed.
#include "engine/Scene/Component.h"

namespace engine {

class AudioDistortionFilter : public Component {
public:
    float distortionLevel = 0.0f;
};

}  // namespace engine
