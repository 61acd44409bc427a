#pragma once
// Light: the sun (directional) or a spot light such as a flashlight. The renderer takes the
// first active directional light as the sun and the first active spot light as the spot; both
// shine along their object's +z. A directional light on a camera's object lights only that
// camera's view (a portrait lamp), even while the object is inactive.
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"

namespace engine {

enum class LightType { Directional, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;      // spot: metres
    float spotAngle = 30.0f;  // spot: full cone, degrees
    LightShadows shadows = LightShadows::None;
    Color ambient{0.25f, 0.25f, 0.3f, 1.0f};  // directional: the sky's light on every surface, shaded or not
};

}  // namespace engine
