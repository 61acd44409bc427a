#pragma once
// ShadowFrustum: the box, seen from a directional light, that its shadow map covers.
//
// Fit() wraps the part of a camera's view nearer than maxDistance in a box aligned to the light,
// stretched towards the light by casterReach so things outside the view still cast into it. The
// box's size is rounded up to whole steps and its corner snapped to whole shadow-map texels, so
// the shadows of a still or slowly turning camera do not crawl. Needs no graphics API.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Bounds.h"

namespace engine {

struct ShadowFitSettings {
    float maxDistance = 40.0f;  // metres of the camera's view that get shadows
    float casterReach = 30.0f;  // metres beyond the view, towards the light, that still cast
    int mapSize = 1024;         // texels along each side of the shadow map
    float sizeStep = 2.0f;      // metres the box's width and height are rounded up to
};

class ShadowFrustum {
public:
    // How far, in texels, a lookup reads beside its point: the filter's footprint and the
    // lookup's offset off the surface.
    static constexpr float LookupMarginTexels = 4.0f;

    ShadowFrustum() = default;  // covers nothing

    // The light's box for a camera's view (view and projection as the renderer takes them).
    static ShadowFrustum Fit(const glm::mat4& cameraView, const glm::mat4& cameraProjection, glm::vec3 lightDirection,
                             const ShadowFitSettings& settings = {});

    bool IsValid() const { return valid; }
    const glm::mat4& viewProjection() const { return matrix; }  // world to the map's clip space
    float texelSize() const { return texel; }                    // metres per shadow-map texel
    int mapSize() const { return size; }                         // texels along each side of the map
    float distance() const { return reach; }                     // metres from the eye that get shadows
    bool Contains(glm::vec3 world) const;                        // inside the box
    bool Intersects(const Bounds& box) const;                    // a caster's box touches the box
    // The caster's shadow, cast along the light, can fall inside the view up to the shadow
    // distance. The box can hold casters whose shadows fall beside the view or beyond it.
    bool CastsIntoView(const Bounds& caster) const;

    struct MapBox {
        glm::vec3 lo, hi;  // in the map's clip space; larger z is farther from the light
    };
    MapBox InMap(const Bounds& world) const;  // what a world box covers as the map sees it

private:
    glm::mat4 matrix{1.0f};
    std::array<glm::vec4, 6> viewPlanes{};  // of the view up to the shadow distance; inside when dot >= 0
    glm::vec3 sweep{0.0f};                  // the light's direction times the box's depth
    float texel = 0.0f;
    int size = 0;
    float reach = 0.0f;
    bool valid = false;
};

}  // namespace engine
