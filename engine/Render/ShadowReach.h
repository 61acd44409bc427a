#pragma once
// ShadowReach: which boxes a pass's shadow map can darken at all.
//
// Seen from the light, a point is in shadow only where a caster lies between it and the light;
// so a receiver's box can be darkened only where, in the map's space, it overlaps a caster's box
// that begins nearer the light than the receiver ends, and only nearer the eye than the shadow
// distance, where shadows fade out. A renderer draws every other box without a shadow lookup and
// looks no different. Needs no graphics API.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Render/Bounds.h"
#include "engine/Render/ShadowFrustum.h"

namespace engine {

class ShadowReach {
public:
    static constexpr float MarginTexels = ShadowFrustum::LookupMarginTexels;

    // Starts over for a pass; an invalid frustum reaches nothing.
    void Reset(const ShadowFrustum& frustum, glm::vec3 eye);
    void AddCaster(const Bounds& world);
    bool Reaches(const Bounds& world) const;  // a receiver's box can be in some caster's shadow

private:
    ShadowFrustum frustum;
    glm::vec3 eye{0.0f};
    float margin = 0.0f;       // metres
    std::vector<ShadowFrustum::MapBox> casters;  // kept between passes, so a frame allocates nothing
};

}  // namespace engine
