#pragma once
// ContrabandModels: what a piece of contraband looks like, by its type: a bottle, a carton of
// cigarettes, bundles of banknotes, taped packets. Each fits a box `length` long (x), 0.3 of it
// high (y) and 0.38 of it deep (z) around the parent's origin, so one placement fits any type.
#include <glm/vec3.hpp>

#include "game/Contraband/ContrabandType.h"
#include "engine/Scene/SceneObject.h"

namespace ContrabandModels {

glm::vec3 Extent(float length);  // the box every model fits
void Build(engine::SceneObject& parent, ContrabandType type, float length);

}  // namespace ContrabandModels
