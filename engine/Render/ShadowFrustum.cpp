#include "engine/Render/ShadowFrustum.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

bool Finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

// The eight corners of the camera's view cut off at maxDistance metres in front of the eye.
std::array<glm::vec3, 8> ViewCorners(const glm::mat4& view, const glm::mat4& projection, float maxDistance) {
    const glm::mat4 clipToWorld = glm::inverse(projection * view);
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 ndc{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f};
        glm::vec4 n = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
        glm::vec4 f = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
        const glm::vec3 nearPoint = glm::vec3(n) / n.w, farPoint = glm::vec3(f) / f.w;
        // Depth along the view (the view looks down -z); cut the edge where it reaches maxDistance.
        const float nearDepth = -(view * glm::vec4(nearPoint, 1.0f)).z;
        const float farDepth = -(view * glm::vec4(farPoint, 1.0f)).z;
        float t = farDepth > nearDepth ? (maxDistance - nearDepth) / (farDepth - nearDepth) : 1.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        corners[static_cast<size_t>(i)] = nearPoint;
        corners[static_cast<size_t>(i + 4)] = glm::mix(nearPoint, farPoint, t);
    }
    return corners;
}

// The six planes of the view cut off at the shadow distance, facing inwards and pushed out by
// `margin` metres. A plane that degenerates (a zero-sized side) keeps everything inside.
std::array<glm::vec4, 6> ViewPlanes(const std::array<glm::vec3, 8>& corners, float margin) {
    // Corner i has x from bit 0, y from bit 1 and the far cut from bit 2; three corners per side.
    constexpr int Sides[6][3] = {{0, 4, 2}, {1, 3, 5}, {0, 1, 4}, {2, 6, 3}, {0, 2, 1}, {4, 5, 6}};
    glm::vec3 middle{0.0f};
    for (const glm::vec3& c : corners) middle += c * 0.125f;
    std::array<glm::vec4, 6> planes{};
    for (size_t s = 0; s < 6; ++s) {
        const glm::vec3 a = corners[Sides[s][0]], b = corners[Sides[s][1]], c = corners[Sides[s][2]];
        glm::vec3 n = glm::cross(b - a, c - a);
        const float length = glm::length(n);
        if (!(length > 1e-9f)) continue;  // (0, 0, 0, 0): nothing is outside it
        n /= length;
        if (glm::dot(n, middle - a) < 0.0f) n = -n;
        planes[s] = glm::vec4(n, -glm::dot(n, a) + margin);
    }
    return planes;
}

bool Outside(const glm::vec4& plane, const Bounds& box) {
    const glm::vec3 n{plane};
    return glm::dot(n, box.center) + glm::dot(glm::abs(n), box.extents) + plane.w < 0.0f;
}

float RoundUp(float value, float step) { return step > 0.0f ? std::ceil(value / step) * step : value; }

}  // namespace

ShadowFrustum ShadowFrustum::Fit(const glm::mat4& cameraView, const glm::mat4& cameraProjection,
                                 glm::vec3 lightDirection, const ShadowFitSettings& settings) {
    ShadowFrustum out;
    const float length = glm::length(lightDirection);
    if (!std::isfinite(length) || length < 1e-6f || settings.mapSize <= 0 || !(settings.maxDistance > 0.0f) ||
        !Finite(cameraView) || !Finite(cameraProjection))
        return out;
    const glm::vec3 dir = lightDirection / length;
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The light's rotation about the world origin: a fixed grid for texel snapping.
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), dir, up);

    glm::vec3 lo{1e30f}, hi{-1e30f};
    const std::array<glm::vec3, 8> corners = ViewCorners(cameraView, cameraProjection, settings.maxDistance);
    for (const glm::vec3& corner : corners) {
        const glm::vec3 p = glm::vec3(lightView * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    if (!std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z)) return out;

    // Whole size steps, then the corner on whole texels: a still view gives the same map every frame.
    const float size = RoundUp(std::max(hi.x - lo.x, hi.y - lo.y), settings.sizeStep);
    const float texel = size / static_cast<float>(settings.mapSize);
    const glm::vec2 middle = (glm::vec2(lo) + glm::vec2(hi)) * 0.5f;
    glm::vec2 corner = glm::floor((middle - size * 0.5f) / texel) * texel;
    // lookAt's view looks down -z: nearer the light is larger z.
    const float nearZ = hi.z + std::max(settings.casterReach, 0.0f), farZ = lo.z;
    const glm::mat4 projection = glm::ortho(corner.x, corner.x + size, corner.y, corner.y + size, -nearZ, -farZ);
    out.matrix = projection * lightView;
    out.texel = texel;
    out.size = settings.mapSize;
    out.reach = settings.maxDistance;
    // A lookup reads a few texels beside its point, so casters just outside the view still count.
    out.viewPlanes = ViewPlanes(corners, texel * LookupMarginTexels);
    out.sweep = dir * (nearZ - farZ);
    out.valid = size > 0.0f && Finite(out.matrix);
    return out;
}

bool ShadowFrustum::Contains(glm::vec3 world) const {
    if (!valid) return false;
    const glm::vec4 clip = matrix * glm::vec4(world, 1.0f);  // orthographic: w stays 1
    return std::abs(clip.x) <= 1.0f && std::abs(clip.y) <= 1.0f && std::abs(clip.z) <= 1.0f;
}

bool ShadowFrustum::Intersects(const Bounds& box) const {
    if (!valid) return false;
    const auto [lo, hi] = InMap(box);
    return lo.x <= 1.0f && hi.x >= -1.0f && lo.y <= 1.0f && hi.y >= -1.0f && lo.z <= 1.0f && hi.z >= -1.0f;
}

bool ShadowFrustum::CastsIntoView(const Bounds& caster) const {
    if (!valid) return false;
    // The shadow is the box swept along the light through the whole map box: it misses the view
    // when one of the view's planes has both ends of the sweep outside.
    const Bounds swept{caster.center + sweep, caster.extents};
    for (const glm::vec4& plane : viewPlanes)
        if (Outside(plane, caster) && Outside(plane, swept)) return false;
    return true;
}

ShadowFrustum::MapBox ShadowFrustum::InMap(const Bounds& world) const {
    MapBox box{glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        const glm::vec3 p = glm::vec3(matrix * glm::vec4(world.center + sign * world.extents, 1.0f));
        box.lo = glm::min(box.lo, p);
        box.hi = glm::max(box.hi, p);
    }
    return box;
}

}  // namespace engine
