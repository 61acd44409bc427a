#pragma once
// DollyTrack: a path of waypoints (in the track object's local space) a virtual camera can ride.
// Path positions are normalized: 0 at the first waypoint, 1 at the last, by arc length.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Scene/Component.h"

namespace engine {

class DollyTrack : public Component {
public:
    std::vector<glm::vec3> waypoints;

    glm::vec3 EvaluatePosition(float pathPosition) const;  // world space; clamped to 0..1
    float Length() const;                                  // world units along the path
};

}  // namespace engine
