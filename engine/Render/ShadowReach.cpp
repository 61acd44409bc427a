#include "engine/Render/ShadowReach.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace engine {

void ShadowReach::Reset(const ShadowFrustum& shadow, glm::vec3 eyePosition) {
    frustum = shadow;
    eye = eyePosition;
    margin = shadow.texelSize() * MarginTexels;
    casters.clear();
}

void ShadowReach::AddCaster(const Bounds& world) {
    if (frustum.IsValid()) casters.push_back(InMap(world));
}

bool ShadowReach::Reaches(const Bounds& world) const {
    if (!frustum.IsValid() || casters.empty()) return false;
    // Beyond the shadow distance from the eye the shadows have faded out.
    const glm::vec3 nearest = glm::clamp(eye, world.Min(), world.Max());
    if (glm::distance(nearest, eye) >= frustum.distance()) return false;
    const Box box = InMap(Bounds{world.center, world.extents + margin});
    for (const Box& c : casters)
        if (c.lo.x <= box.hi.x && c.hi.x >= box.lo.x && c.lo.y <= box.hi.y && c.hi.y >= box.lo.y && c.lo.z < box.hi.z)
            return true;
    return false;
}

ShadowReach::Box ShadowReach::InMap(const Bounds& world) const {
    Box box{glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        const glm::vec3 p = glm::vec3(frustum.viewProjection() * glm::vec4(world.center + sign * world.extents, 1.0f));
        box.lo = glm::min(box.lo, p);
        box.hi = glm::max(box.hi, p);
    }
    return box;
}

}  // namespace engine
