#pragma once
// BaseScene: the base buildings beside the checkpoint, a model of primitives and a camera for
// each, in the order of the buildings list, and the controller that shows those cameras. Returns
// the base screen, whose button groups follow the same order.
#include "engine/Scene/Template.h"

class BaseScene {
public:
    static engine::Template Build();  // into the scene being built
};
