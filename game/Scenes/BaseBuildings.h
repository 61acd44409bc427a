#pragma once
// BaseBuildings: the base buildings beside the checkpoint, a model of primitives and a camera for
// each, in the order of the buildings list, and the controller that shows those cameras. Returns
// the base screen, whose button groups follow the same order.
#include <glm/vec2.hpp>

#include "engine/Scene/Template.h"

class BaseBuildings {
public:
    // The ground of the buildings and their cameras, (x, z) in metres: the terrain keeps it flat
    // and bare, so every camera sees its building.
    static constexpr glm::vec2 AreaMin{14, -38};
    static constexpr glm::vec2 AreaMax{36, 34};

    static engine::Template Build();  // into the scene being built
};
