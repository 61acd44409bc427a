/*
 * Measures a polyline of waypoints in world space and finds the point at a given fraction of its
 * length. Nothing is cached, so moving the track or editing its waypoints takes effect on the next
 * call, at the cost of walking the path each time.
 */
#include "engine/Cameras/DollyTrack.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Scene/Transform.h"

namespace engine {

// Points are transformed before measuring, so the object's scale counts. Fewer than two waypoints
// give 0.
float DollyTrack::Length() const {
    float length = 0;
    for (size_t i = 1; i < waypoints.size(); ++i)
        length += glm::distance(transform().TransformPoint(waypoints[i - 1]), transform().TransformPoint(waypoints[i]));
    return length;
}

glm::vec3 DollyTrack::EvaluatePosition(float pathPosition) const {
    if (waypoints.empty()) return transform().position();
    if (waypoints.size() == 1) return transform().TransformPoint(waypoints[0]);
    // With segments of 3 and 1 units, position 0.875 means 3.5 units: the first segment uses up 3,
    // and the remaining 0.5 lands halfway along the second.
    float remaining = std::clamp(pathPosition, 0.0f, 1.0f) * Length();
    for (size_t i = 1; i < waypoints.size(); ++i) {
        glm::vec3 a = transform().TransformPoint(waypoints[i - 1]);
        glm::vec3 b = transform().TransformPoint(waypoints[i]);
        float segment = glm::distance(a, b);
        // The check for a positive length avoids dividing by zero where two neighboring waypoints
        // coincide.
        if (remaining <= segment && segment > 0) return a + (b - a) * (remaining / segment);
        remaining -= segment;
    }
    // Reached when rounding leaves a small remainder past the last segment, or when all waypoints
    // coincide.
    return transform().TransformPoint(waypoints.back());
}

}  // namespace engine
