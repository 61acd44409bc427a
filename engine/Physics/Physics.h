#pragma once
// Physics: scene queries against the active, enabled colliders (no simulation).
//
// Distances are metres; an unlimited cast passes Physics::Infinity. Directions need not be unit
// length; a zero direction hits nothing. Only colliders whose object's layer is in the mask
// take part. A cast that starts inside (or, for spheres, overlapping) a collider ignores it.
#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Physics/LayerMask.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Scene3D/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit; false (hit unchanged) when nothing is hit.
    static bool Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit);
    // Every collider the ray enters, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask);
    // The nearest collider a sphere of `radius` touches when swept from origin along direction.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                           LayerMask layerMask, RaycastHit& hit);
};

}  // namespace engine
