#pragma once
// CameraFlashlightIntensity: the flashlight's intensity in one vehicle camera mode.
#include "game/Vehicles/CameraMode.h"

struct CameraFlashlightIntensity {
    CameraMode mode = CameraMode::None;
    float intensity = 0.0f;
};
