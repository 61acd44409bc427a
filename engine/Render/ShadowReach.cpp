#include "engine/Render/ShadowReach.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

void ShadowReach::Reset(const ShadowFrustum& shadow, glm::vec3 eyePosition) {
    frustum = shadow;
    eye = eyePosition;
    margin = shadow.texelSize() * MarginTexels;
    casters.clear();
}

void ShadowReach::AddCaster(const Bounds& world) {
    if (frustum.IsValid()) casters.push_back(frustum.InMap(world));
}

bool ShadowReach::Reaches(const Bounds& world) const {
    if (!frustum.IsValid() || casters.empty()) return false;
    // Beyond the shadow distance from the eye the shadows have faded out.
    const glm::vec3 nearest = glm::clamp(eye, world.Min(), world.Max());
    if (glm::distance(nearest, eye) >= frustum.distance()) return false;
    const ShadowFrustum::MapBox box = frustum.InMap(Bounds{world.center, world.extents + margin});
    for (const ShadowFrustum::MapBox& c : casters)
        if (c.lo.x <= box.hi.x && c.hi.x >= box.lo.x && c.lo.y <= box.hi.y && c.hi.y >= box.lo.y && c.lo.z < box.hi.z)
            return true;
    return false;
}

}  // namespace engine
