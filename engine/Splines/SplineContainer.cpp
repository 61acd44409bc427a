/*
 * Looks splines up by index for queries in the object's frame: the evaluating methods go through
 * Checked, which logs a bad index, and then fall back to a neutral value, while GetSpline just
 * returns null.
 */
#include "engine/Splines/SplineContainer.h"

#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/Core/Log.h"
#include "engine/Scene/Transform.h"

namespace engine {

size_t SplineContainer::AddSpline(Spline spline) {
    splines.push_back(std::move(spline));
    return splines.size() - 1;
}

const Spline* SplineContainer::GetSpline(size_t index) const { return index < splines.size() ? &splines[index] : nullptr; }
Spline* SplineContainer::GetSpline(size_t index) { return index < splines.size() ? &splines[index] : nullptr; }

const Spline* SplineContainer::Checked(size_t index) const {
    const Spline* s = GetSpline(index);
    if (!s)
        Log::Error("SPLINE: '" + name() + "' has no spline " + std::to_string(index) + " (it holds " +
                   std::to_string(splines.size()) + ")");
    return s;
}

float SplineContainer::GetLength(size_t index) const {
    const Spline* s = Checked(index);
    return s ? s->GetLength() : 0.0f;
}

glm::vec3 SplineContainer::EvaluatePosition(size_t index, float t) const {
    const Spline* s = Checked(index);
    // A bad index evaluates as the local origin, which the transform turns into the container's
    // own position.
    return transform().TransformPoint(s ? s->EvaluatePosition(t) : glm::vec3(0.0f));
}

glm::vec3 SplineContainer::EvaluateTangent(size_t index, float t) const {
    const Spline* s = Checked(index);
    if (!s) return glm::vec3(0.0f);
    // Scale can change the length of a unit tangent: (1, 0, 0) under a scale of 2 comes back as
    // (2, 0, 0), hence the division below. A zero tangent stays zero.
    glm::vec3 d = transform().TransformVector(s->EvaluateTangent(t));
    float len = glm::length(d);
    return len > 0.0f ? d / len : glm::vec3(0.0f);
}

}  // namespace engine
