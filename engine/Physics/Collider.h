#pragma once
// Collider: a shape the physics queries can hit, on its object's layer.
//
// A collider takes part in queries while it is active and enabled (it registers on enable and
// leaves on disable), so colliders of inactive objects and of template trees are never hit.
// Shapes follow the object's world transform at the moment of the query. The casts fill the
// hit's point, normal and distance; Physics sets its collider.
#include <glm/vec3.hpp>

#include "engine/Physics/RaycastHit.h"
#include "engine/Scene/Component.h"
#include "engine/Scene3D/Ray.h"

namespace engine {

class Collider : public Component {
public:
    // First entry of the ray (unit direction) within maxDistance; a ray that starts inside the
    // shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // First touch of a sphere swept from ray.origin along ray.direction; a sphere that already
    // overlaps the shape at the start does not hit it. hit.distance is how far the centre moved.
    virtual bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
