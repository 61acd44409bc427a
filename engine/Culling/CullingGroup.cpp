/*
 * Sorts spheres into distance bands and remembers the last band of each, so a new measurement can
 * report just the changes. Setting spheres or thresholds measures at once; a new reference point
 * waits for the next measurement.
 */
#include "engine/Culling/CullingGroup.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Scene/Transform.h"

namespace engine {

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> value) {
    spheres = std::move(value);
    // Sized before Measure, which indexes bands by sphere. The silent pass replaces these zeros,
    // so the next Update reports real moves and not the first placement.
    bands.assign(spheres.size(), 0);
    Measure(false);
}

void CullingGroup::SetBoundingDistances(std::vector<float> distances) {
    std::sort(distances.begin(), distances.end());
    thresholds = std::move(distances);
    Measure(true);
}

void CullingGroup::SetDistanceReferencePoint(Transform* reference) { referenceTransform = reference; }

void CullingGroup::SetDistanceReferencePoint(glm::vec3 point) {
    referenceTransform = nullptr;
    referencePoint = point;
}

void CullingGroup::Update() { Measure(true); }

int CullingGroup::GetDistance(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= bands.size()) return 0;
    return bands[static_cast<size_t>(index)];
}

glm::vec3 CullingGroup::ReferencePoint() const {
    return referenceTransform ? referenceTransform->position() : referencePoint;
}

int CullingGroup::BandOf(const BoundingSphere& sphere, glm::vec3 from) const {
    const float distance = std::max(0.0f, glm::distance(from, sphere.position) - sphere.radius);
    // The first threshold the sphere is nearer than names its band.
    auto above = std::upper_bound(thresholds.begin(), thresholds.end(), distance);
    // With thresholds {10, 20}, a centre 14 away with radius 2 gives distance 12 and band 1. A
    // distance of exactly 10 is also band 1, and 20 or more is band 2.
    return static_cast<int>(above - thresholds.begin());
}

void CullingGroup::Measure(bool report) {
    const glm::vec3 from = ReferencePoint();
    for (size_t i = 0; i < spheres.size(); ++i) {
        const int band = BandOf(spheres[i], from);
        if (band == bands[i]) continue;
        const int previous = bands[i];
        // Stored before the callback, so GetDistance already answers with the new band inside it.
        bands[i] = band;
        // The callback may change the group (new thresholds); it sees the bands measured so far.
        if (report && onStateChanged) onStateChanged(CullingGroupEvent{static_cast<int>(i), band, previous});
    }
}

}  // namespace engine
