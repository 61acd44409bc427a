#pragma once
// Frustum: the six planes of a camera's view volume, for testing bounds before drawing them.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Bounds.h"

namespace engine {

class Frustum {
public:
    // From world to clip space (projection * view), clip depth -1..1 as GL has it.
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the box lies wholly outside one plane; a box near a corner may pass.
    bool Intersects(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes{};  // xyz inward normal, w offset: inside when dot >= 0
};

}  // namespace engine
