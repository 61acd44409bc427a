#pragma once
// VehicleObject: what the queue needs of a vehicle in the scene: its road rider and the step
// that dresses a fresh clone for its traveller. The full vehicle (plates, paint, driver,
// contraband, cargo stacks) builds on this by overriding Init.
#include "game/Documents/NPCData.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class VehicleSplineRider;

class VehicleObject : public engine::Component {
public:
    engine::Ref<VehicleSplineRider> splineRider;

    virtual void Init(NPCData& /*data*/) {}  // right after the clone, before its first frame
};
