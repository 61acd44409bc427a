#pragma once
// PelmoTerrainTool: on a terrain object, gives the terrain a custom material made from one of the
// terrain shaders and builds its layer list from the tool's slots. Terrain layer 0 is the tool's
// white auto layer (its weight goes to the slots whose slope and height windows match); slot i
// is terrain layer i + 1, so splat layer k is terrain layer k.
#include <memory>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "pelmo/PelmoTerrainLayer.h"

namespace engine {
class Terrain;
class TerrainData;
class Texture2D;
}  // namespace engine

namespace Korvane::Pelmo {

class PelmoTerrainTool : public engine::Component {
public:
    struct LayerSlot {
        std::shared_ptr<PelmoTerrainLayer> Layer;
    };

    // --- Settings --------------------------------------------------------------------------
    std::vector<LayerSlot> LayerSlots;  // slot i becomes terrain layer i + 1
    std::shared_ptr<engine::Texture2D> ColorPaintTexture;  // the colouring texture

    // --- Queries -----------------------------------------------------------------------------
    const LayerSlot* GetLayerSlot(int index) const;  // null when index >= count (or < 0)
    // Index of the first terrain layer whose diffuse texture is layer.ColorTexture (the same
    // object), or -1.
    static int GetPelmoLayerIndex(const PelmoTerrainLayer& layer, const engine::TerrainData& data);
    static std::shared_ptr<engine::Texture2D> GetGrayTexture();  // 1x1 (0.5, 0.5, 0.5, 1), shared
    engine::Terrain* Terrain();  // the terrain on the same object, or null

    // --- Operations --------------------------------------------------------------------------
    void FlushTerrain();  // applies pending terrain changes
    void ClearSplatFoliage(const PelmoTerrainLayer& layer);  // details and trees off the layer's area

private:
    engine::Ref<engine::Terrain> m_Terrain;
};

}  // namespace Korvane::Pelmo
