#pragma once
// PelmoWind: publishes the wind to the vegetation shaders every frame as global values. Its
// object's forward axis is the wind's direction; the last wind to run in a frame wins.
#include "engine/Scene/Component.h"

namespace Korvane::Pelmo {

class PelmoWind : public engine::Component {
public:
    static constexpr const char* StrengthName = "_WindStrength";  // vector: direction x strength
    static constexpr const char* FlutterStrengthName = "_WindFlutterStrength";
    static constexpr const char* FlutterSpeedName = "_WindFlutterSpeed";

    float WindStrength = 1;   // length of the wind vector
    float WaveStrength = 1;   // flutter strength
    float WaveFrequency = 0.5f;  // flutter speed

protected:
    void Update() override;
};

}  // namespace Korvane::Pelmo
