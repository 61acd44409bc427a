/*
 * Casts rays and spheres against an oriented box. Both casts build the world box, move the ray
 * into its frame, let ShapeCasts test it there, and turn the contact back to world space.
 */
#include "engine/Physics/BoxCollider.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Physics/ShapeCasts.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

struct OrientedBox {
    glm::vec3 centre;
    glm::quat rotation;
    glm::vec3 half;
};

OrientedBox WorldBox(const Transform& t, const glm::vec3& center, const glm::vec3& size) {
    // A mirrored object has negative scale; abs keeps the extents positive, so size 2 at scale -3
    // gives a half of 3.
    return {t.TransformPoint(center), t.rotation(), glm::abs(size * t.lossyScale()) * 0.5f};
}

// Runs a cast in the box's frame and brings the contact back to the world.
template <class Cast>
bool CastInBox(const OrientedBox& box, const Ray& ray, float maxDistance, RaycastHit& hit, Cast&& cast) {
    glm::quat toLocal = glm::conjugate(box.rotation);
    ShapeCasts::Contact c;
    if (!cast(toLocal * (ray.origin - box.centre), toLocal * ray.direction, box.half, c)) return false;
    // Scale is already in the half extents and rotation keeps lengths, so this distance holds in
    // the world unchanged.
    if (c.t > maxDistance) return false;
    hit.distance = c.t;
    hit.point = box.centre + box.rotation * c.point;
    // A normal is a direction, so it is rotated but not offset by the centre.
    hit.normal = box.rotation * c.normal;
    return true;
}

}  // namespace

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return CastInBox(WorldBox(transform(), center, size), ray, maxDistance, hit,
                     [](const glm::vec3& o, const glm::vec3& d, const glm::vec3& h, ShapeCasts::Contact& c) {
                         return ShapeCasts::RayBox(o, d, h, c);
                     });
}

bool BoxCollider::SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const {
    return CastInBox(WorldBox(transform(), center, size), ray, maxDistance, hit,
                     [radius](const glm::vec3& o, const glm::vec3& d, const glm::vec3& h, ShapeCasts::Contact& c) {
                         return ShapeCasts::SphereBox(o, d, radius, h, c);
                     });
}

}  // namespace engine
