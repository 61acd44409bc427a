#pragma once
// CheckpointTerrain: the checkpoint world's ground. A terrain flat under the roads and the
// checkpoint that rolls into hills around them, painted with grass, dirt and rock, and covered
// with streamed grass and trees that keep off the roads and the checkpoint.
#include <glm/vec2.hpp>

#include "engine/Scene/SceneObject.h"

class CheckpointTerrain {
public:
    static constexpr float Size = 240;      // metres per side, centred on the checkpoint
    static constexpr float HillHeight = 12;  // the height range

    static engine::SceneObject& Build(engine::SceneObject* parent);

    // Metres from (x, z) to the nearest road edge or the checkpoint's yard; 0 on them.
    static float ClearanceAt(glm::vec2 world);
    static float GroundHeightAt(glm::vec2 world);  // metres above the roads' level
};
