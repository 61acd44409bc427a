#include "game/Vehicles/VehicleSounds.h"

#include <algorithm>
#include <cmath>

#include "game/Vehicles/VehicleSplineRider.h"

float VehicleSounds::SpeedFraction(float currentSpeed, float cruiseSpeed) {
    // A template without a cruising speed would divide by zero and feed NaN to the mixer.
    if (!(cruiseSpeed > 0.0f) || !std::isfinite(currentSpeed)) return 0.0f;
    return std::clamp(currentSpeed / cruiseSpeed, 0.0f, 1.0f);
}

void VehicleSounds::Apply(float fraction) {
    if (audioSource) {
        audioSource->source().volume = volumeRange.Lerp(fraction);
        audioSource->source().pitch = pitchRange.Lerp(fraction);
    }
    if (distortion) distortion->distortionLevel = distortionRange.Lerp(fraction);
}

void VehicleSounds::Update() {
    if (rider) Apply(SpeedFraction(rider->CurrentSpeed(), rider->speed));
}
