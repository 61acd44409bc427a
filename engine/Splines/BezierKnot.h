#pragma once
// BezierKnot: one point of a spline with its two handles, given as offsets from the point.
// The curve between knots a and b is the cubic Bézier a.position, a.position + a.tangentOut,
// b.position + b.tangentIn, b.position. Zero handles give a straight segment.
#include <glm/vec3.hpp>

namespace engine {

struct BezierKnot {
    glm::vec3 position{0.0f};
    glm::vec3 tangentIn{0.0f};   // handle towards the previous knot
    glm::vec3 tangentOut{0.0f};  // handle towards the next knot
};

}  // namespace engine
