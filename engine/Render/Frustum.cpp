#include "engine/Render/Frustum.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix; each plane is the fourth row plus or minus one of the others.
    auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const glm::vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        planes[static_cast<size_t>(axis * 2)] = w + row(axis);
        planes[static_cast<size_t>(axis * 2 + 1)] = w - row(axis);
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const glm::vec4& p : planes) {
        const glm::vec3 n(p);
        // The box's corner furthest along the normal: outside when even it is behind the plane.
        const float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
