/*
 * Sends the object's forward axis, scaled by the wind strength, to the shaders as globals on each
 * update, along with flutter strength and speed; a zero-length axis gives no wind direction.
 */
#include "pelmo/PelmoWind.h"

#include <glm/geometric.hpp>

#include "engine/Render/Shader.h"
#include "engine/Scene/Transform.h"

namespace Korvane::Pelmo {

void PelmoWind::Update() {
    glm::vec3 forward = transform().forward();
    const float length = glm::length(forward);
    forward = length > 0 ? forward / length : glm::vec3(0.0f);  // a scaled object still gives a unit axis
    engine::Shader::SetGlobalVector(StrengthName, glm::vec4(forward * WindStrength, 0.0f));
    engine::Shader::SetGlobalFloat(FlutterStrengthName, WaveStrength);
    engine::Shader::SetGlobalFloat(FlutterSpeedName, WaveFrequency);
}

}  // namespace Korvane::Pelmo
