#pragma once
// BoxCollider: a box in its object's local space, hit as an oriented box in the world.
// The world box has the object's world rotation and the local size times the object's scale
// (a sheared parent chain is treated as plain scale).
#include <glm/vec3.hpp>

#include "engine/Physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};  // local
    glm::vec3 size{1.0f};    // local, full edge lengths

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
