#pragma once
// CheckpointVegetation: paints the checkpoint's grass and trees at load time by the auto-painter's
// rules (the CheckpointPaintRules asset) over the terrain tool's layers. Cells near the roads,
// the yard and the base get exclusion bytes; the masks of the rules come from the road clearance.
#include "engine/Scene/SceneObject.h"

class CheckpointPaintRules;

class CheckpointVegetation {
public:
    static constexpr int MaskResolution = 256;
    static constexpr float TreeClearance = 9;  // metres from a road before trees grow

    // Adds the painter to the terrain object and paints the whole terrain once; false (with an
    // error logged) without the rules, the terrain or its tool.
    static bool Paint(engine::SceneObject& terrainObject);
    static bool Paint(engine::SceneObject& terrainObject, const CheckpointPaintRules& rules);
};
