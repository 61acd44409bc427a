#pragma once
// VehicleSounds: the engine sound of a vehicle, louder, higher and rougher with its speed.
#include "game/Utility/MinMax.h"
#include "engine/AudioComponents/AudioDistortionFilter.h"
#include "engine/AudioComponents/AudioSourceComponent.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class VehicleSplineRider;

class VehicleSounds : public engine::Component {
public:
    engine::Ref<engine::AudioSourceComponent> audioSource;
    engine::Ref<VehicleSplineRider> rider;
    engine::Ref<engine::AudioDistortionFilter> distortion;
    MinMaxFloat volumeRange{0.5f, 1.0f};
    MinMaxFloat pitchRange{0.9f, 1.2f};
    MinMaxFloat distortionRange{0.0f, 0.4f};

    // Present speed over cruising speed, clamped to 0..1; a cruising speed of 0 counts as standing.
    static float SpeedFraction(float currentSpeed, float cruiseSpeed);
    void Apply(float fraction);  // volume, pitch and distortion at that fraction

protected:
    void Update() override;
};
