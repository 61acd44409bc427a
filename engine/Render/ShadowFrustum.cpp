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
    for (const glm::vec3& corner : ViewCorners(cameraView, cameraProjection, settings.maxDistance)) {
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
