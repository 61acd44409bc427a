/*
 * Answers ray and sphere queries by testing the listed colliders one by one. Every query first
 * normalises its direction, then ForEachHit filters by state and layer and passes hits on; Nearest
 * keeps the closest, while RaycastAll collects and sorts them.
 */
#include "engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Physics/Collider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/SceneObject.h"

namespace engine {
namespace {

constexpr float MinDirection = 1e-12f;

// The ray with a unit direction; false for a zero or non-finite direction or a bad distance.
bool Normalised(const Ray& in, float maxDistance, Ray& out) {
    if (std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    float len2 = glm::dot(in.direction, in.direction);
    // The negated test also rejects NaN, which compares false. The limit applies to the squared
    // length, so directions of about 1e-6 or shorter count as zero.
    if (!(len2 > MinDirection) || std::isinf(len2)) return false;
    out.origin = in.origin;
    // A unit direction makes cast distances metres: (0, 0, 5) has squared length 25 and becomes
    // (0, 0, 1).
    out.direction = in.direction / std::sqrt(len2);
    return true;
}

// Calls cast(collider, hit) for every live collider in the mask; cast fills hit and says if it hit.
template <class Cast, class OnHit>
void ForEachHit(LayerMask mask, Cast&& cast, OnHit&& onHit) {
    for (const Ref<Collider>& ref : PhysicsWorld::Colliders()) {
        Collider* collider = ref.get();
        // The list may still hold destroyed or inactive colliders, so each is checked before use.
        if (!collider || !collider->isActiveAndEnabled()) continue;
        if (!mask.Contains(collider->sceneObject().layer())) continue;
        RaycastHit hit;
        if (!cast(*collider, hit)) continue;
        hit.collider = collider;
        onHit(hit);
    }
}

template <class Cast>
bool Nearest(LayerMask mask, Cast&& cast, RaycastHit& out) {
    bool found = false;
    ForEachHit(mask, cast, [&](const RaycastHit& hit) {
        // Strictly less, so on equal distances the collider enabled first stays the result.
        if (!found || hit.distance < out.distance) {
            out = hit;
            found = true;
        }
    });
    return found;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit) {
    Ray r;
    if (!Normalised(ray, maxDistance, r)) return false;
    // A separate result keeps the caller's hit untouched on a miss.
    RaycastHit best;
    if (!Nearest(layerMask, [&](const Collider& c, RaycastHit& h) { return c.Raycast(r, maxDistance, h); }, best))
        return false;
    hit = best;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask) {
    std::vector<RaycastHit> hits;
    Ray r;
    if (!Normalised(ray, maxDistance, r)) return hits;
    ForEachHit(
        layerMask, [&](const Collider& c, RaycastHit& h) { return c.Raycast(r, maxDistance, h); },
        [&](const RaycastHit& h) { hits.push_back(h); });
    // Stable, so hits at equal distance stay in the order their colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                         LayerMask layerMask, RaycastHit& hit) {
    Ray r;
    if (!Normalised(Ray{origin, direction}, maxDistance, r)) return false;
    // Without a usable radius the sweep becomes a plain ray along the same path.
    if (std::isnan(radius) || radius <= 0.0f) return Raycast(r, maxDistance, layerMask, hit);
    RaycastHit best;
    if (!Nearest(
            layerMask, [&](const Collider& c, RaycastHit& h) { return c.SphereCast(r, radius, maxDistance, h); },
            best))
        return false;
    hit = best;
    return true;
}

}  // namespace engine
