#pragma once
// PelmoCopyTerrainMaterialProps: on a renderer that belongs to a terrain (the terrain object or
// a descendant), copies the terrain's colouring texture, world position and size into the
// renderer's property block at the first frame, so several terrains can each colour their own
// grass. Later changes of the terrain are not copied again.
#include "engine/Scene/Component.h"

namespace Korvane::Pelmo {

class PelmoCopyTerrainMaterialProps : public engine::Component {
public:
    static constexpr const char* ColoringLayerName = "_Pelmo_ColoringLayer";
    static constexpr const char* TerrainWorldPositionName = "_Pelmo_TerrainWorldPosition";
    static constexpr const char* TerrainSizeName = "_Pelmo_TerrainSize";

protected:
    void Start() override;
};

}  // namespace Korvane::Pelmo
