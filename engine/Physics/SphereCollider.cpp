/*
 * Casts rays and swept spheres by shifting the origin so the sphere's world centre sits at zero,
 * running the ShapeCasts test there, and shifting the contact back in ToHit. Only the position is
 * undone: rotation does not change a sphere and the scale goes into WorldRadius, so directions,
 * distances and normals pass through unchanged.
 */
#include "engine/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Physics/ShapeCasts.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

float WorldRadius(const Transform& t, float radius) {
    glm::vec3 s = t.lossyScale();
    return std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

// A contact exactly at maxDistance still counts; a farther one leaves hit untouched.
bool ToHit(const ShapeCasts::Contact& c, const glm::vec3& centre, float maxDistance, RaycastHit& hit) {
    if (c.t > maxDistance) return false;
    hit.distance = c.t;
    hit.point = centre + c.point;
    hit.normal = c.normal;
    return true;
}

}  // namespace

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    glm::vec3 c = transform().TransformPoint(center);
    ShapeCasts::Contact contact;
    return ShapeCasts::RaySphere(ray.origin - c, ray.direction, WorldRadius(transform(), radius), contact) &&
           ToHit(contact, c, maxDistance, hit);
}

bool SphereCollider::SphereCast(const Ray& ray, float castRadius, float maxDistance, RaycastHit& hit) const {
    glm::vec3 c = transform().TransformPoint(center);
    ShapeCasts::Contact contact;
    return ShapeCasts::SphereSphere(ray.origin - c, ray.direction, castRadius, WorldRadius(transform(), radius),
                                    contact) &&
           ToHit(contact, c, maxDistance, hit);
}

}  // namespace engine
