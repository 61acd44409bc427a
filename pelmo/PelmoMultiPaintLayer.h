#pragma once
// PelmoMultiPaintLayer: what one auto-painter rule paints into (a detail layer, a tree prototype
// or a batched foliage type) and, during a painting, the rule's count grid for the rectangle.
// ApplyLayers writes every grid of a painting into the terrain in list order, so a later target
// of the same kind and index wins. A grid cell of -1 keeps the terrain's value there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Render/Gradient.h"
#include "pelmo/MinMax.h"

namespace engine {
class Component;
class Terrain;
class TerrainData;
}  // namespace engine

namespace Korvane::Pelmo {

class PelmoBatchedFoliage;

class PelmoMultiPaintLayer {
public:
    enum class LayerType : int32_t { BuiltInDetail = 0, BuiltInTree = 1, BatchedFoliage = 2 };
    using Grid = std::vector<std::vector<int>>;  // [row][column]

    LayerType Type = LayerType::BuiltInDetail;
    int DetailIndex = 0;  // detail layer, tree prototype or foliage type, by Type
    engine::Gradient TreeColorVariation;
    MinMax TreeScaleVariation{1, 1};
    MinMax TreeHeightVariation{1, 1};
    Grid Data;  // the current painting's counts; not stored

    void InitData(int x, int y);  // y rows of x columns, all -1
    bool IsSameAs(const PelmoMultiPaintLayer& other) const { return Type == other.Type && DetailIndex == other.DetailIndex; }

    // Writes each target's grid with its top-left cell at detail cell (xStart, yStart); targets
    // whose index is out of range are skipped. batchedMask gets bit (index mod 64) of every
    // foliage type written. std::out_of_range for a kind that is none of the three.
    static void ApplyLayers(const std::vector<PelmoMultiPaintLayer*>& layers, int xStart, int yStart,
                            engine::Terrain& terrain, int treesSeed, int64_t& batchedMask);
    // Cells below 0 take the terrain's value (the grid is changed), then the grid is written.
    static void SetDetailLayer(int xStart, int yStart, engine::TerrainData& data, PelmoMultiPaintLayer& layer);

    // --- Names for pick lists ----------------------------------------------------------------
    static std::vector<std::string> GetLayerNames(LayerType type, const engine::Component& owner);
    static std::vector<std::string> GetDetailLayerNames(const engine::Terrain* terrain);
    static std::vector<std::string> GetTreeLayerNames(const engine::Terrain* terrain);
    static std::vector<std::string> GetFoliageLayerNames(const PelmoBatchedFoliage* foliage);
    std::string GetLayerName(const engine::Component& owner) const;  // "<invalid>" when there is none

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("DetailIndex", DetailIndex);
        v("TreeColorVariation", TreeColorVariation);
        v("TreeScaleVariation", TreeScaleVariation);
        v("TreeHeightVariation", TreeHeightVariation);
    }
};

}  // namespace Korvane::Pelmo
