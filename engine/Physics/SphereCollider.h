#pragma once
// SphereCollider: a sphere in its object's local space; the world radius is the local radius
// times the largest axis of the object's scale.
#include <glm/vec3.hpp>

#include "engine/Physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};  // local
    float radius = 0.5f;     // local

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
