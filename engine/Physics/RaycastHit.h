#pragma once
// RaycastHit: where a ray or a swept sphere first touched a collider.
#include <glm/vec3.hpp>

#include "engine/Scene/Ref.h"

namespace engine {

class Collider;

struct RaycastHit {
    glm::vec3 point{0.0f};   // world point on the collider's surface
    glm::vec3 normal{0.0f};  // unit surface normal there, facing the caster
    float distance = 0.0f;   // how far the ray (or the sphere's centre) travelled, in metres
    Ref<Collider> collider;
};

}  // namespace engine
