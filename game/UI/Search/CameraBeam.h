#pragma once
// CameraBeam: the flashlight's shape in one camera mode. The spot's cone and the probe that finds
// hidden pieces are chosen together, so that the spot's bright core at the distance of that
// mode's hiding places is about as wide as the probe reaches: what the player lights is searched.
#include "game/Vehicles/CameraMode.h"

struct CameraBeam {
    CameraMode mode = CameraMode::None;
    float spotAngle = 30.0f;           // the light's full cone, degrees
    float searchSphereRadius = 0.1f;   // metres, the searcher's probe
};
