#pragma once
// SplineContainer: several splines in the local space of its object (roads, tracks).
//
// The container's evaluations apply the object's full world transform; callers that want the
// splines' own coordinates read them through GetSpline. A spline index out of range is
// reported and evaluates to the container's position, with no tangent and length 0.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Scene/Component.h"
#include "engine/Splines/Spline.h"

namespace engine {

class SplineContainer : public Component {
public:
    size_t SplineCount() const { return splines.size(); }
    size_t AddSpline(Spline spline);  // returns its index
    const Spline* GetSpline(size_t index) const;  // null when out of range
    Spline* GetSpline(size_t index);
    const std::vector<Spline>& Splines() const { return splines; }

    float GetLength(size_t index) const;                    // in the container's local units
    glm::vec3 EvaluatePosition(size_t index, float t) const;  // world point at arc-length fraction t
    glm::vec3 EvaluateTangent(size_t index, float t) const;   // world unit direction at t

private:
    const Spline* Checked(size_t index) const;  // logs the bad index

    std::vector<Spline> splines;
};

}  // namespace engine
