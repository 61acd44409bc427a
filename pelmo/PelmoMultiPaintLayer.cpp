/*
 * Carries the count grids of a painting over to the terrain and names the possible targets for
 * pick lists. A painting first sizes a grid with InitData, fills its cells, and then hands all
 * grids to ApplyLayers, which picks the writer by the target's kind. Grids are indexed row first,
 * and -1 means "not painted". The name lists keep the order of the terrain's own lists, so a
 * position in them is a valid DetailIndex.
 */
#include "pelmo/PelmoMultiPaintLayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/Component.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/TreePainter.h"

namespace Korvane::Pelmo {

namespace {

// An enum variable can hold a number that is none of its enumerators. Being noreturn, this also
// lets GetLayerNames end without a return value.
[[noreturn]] void UnknownType() { throw std::out_of_range("PelmoMultiPaintLayer: type is out of range"); }

bool Below(int index, int count) { return index >= 0 && index < count; }

int TreeCount(const engine::TerrainData& data) { return static_cast<int>(data.treePrototypes.size()); }

}  // namespace

void PelmoMultiPaintLayer::InitData(int x, int y) {
    // Replaces size and content of an earlier painting: InitData(7, 3) gives 3 rows of 7 cells,
    // and negative sizes count as 0.
    Data.assign(static_cast<size_t>(std::max(0, y)), std::vector<int>(static_cast<size_t>(std::max(0, x)), -1));
}

// Targets are written one after another, so when an unknown kind throws, those before it in the
// list are already on the terrain.
void PelmoMultiPaintLayer::ApplyLayers(const std::vector<PelmoMultiPaintLayer*>& layers, int xStart, int yStart,
                                       engine::Terrain& terrain, int treesSeed, int64_t& batchedMask) {
    // Reset before the first exit, so the caller gets a defined mask even without terrain data.
    batchedMask = 0;
    if (!terrain.terrainData) return;
    engine::TerrainData& data = *terrain.terrainData;
    TreePainter trees(terrain);
    // Looked up on the terrain's own object; when it is null, foliage targets are skipped.
    PelmoBatchedFoliage* batched = terrain.GetComponent<PelmoBatchedFoliage>();
    for (size_t i = 0; i < layers.size(); ++i) {
        PelmoMultiPaintLayer& layer = *layers[i];
        switch (layer.Type) {
        case LayerType::BatchedFoliage:
            if (batched && Below(layer.DetailIndex, batched->TypeCount())) {
                batched->SetTypeDataRect(xStart, yStart, layer.DetailIndex, layer.Data);
                // Types 64 apart share a bit: 3 and 67 both set bit 3, so a set bit means at least
                // one of them was written.
                batchedMask |= int64_t{1} << (layer.DetailIndex % 64);
            }
            break;
        case LayerType::BuiltInTree:
            if (Below(layer.DetailIndex, TreeCount(data))) {
                // One tree painter serves all tree targets, so its variations must be set anew
                // before each spawn.
                trees.ScaleVariation = layer.TreeScaleVariation;
                trees.HeightVariation = layer.TreeHeightVariation;
                trees.ColorVariation = layer.TreeColorVariation;
                // Gives each tree target its own seed: from 100, the third list entry gets 100 + 2
                // * 7647 = 15394. The position counts targets of all kinds, so reordering the
                // rules changes the seeds. Unsigned arithmetic wraps.
                const uint32_t seed = static_cast<uint32_t>(treesSeed) + static_cast<uint32_t>(i) * 7647u;
                trees.SpawnTrees(xStart, yStart, layer.DetailIndex, layer.Data, static_cast<int>(seed));
            }
            break;
        case LayerType::BuiltInDetail:
            if (Below(layer.DetailIndex, data.detailLayerCount())) SetDetailLayer(xStart, yStart, data, layer);
            break;
        default:
            UnknownType();
        }
    }
}

// Reads the terrain's block, merges the grid into it and writes the block back. With a grid row of
// -1, 4 over terrain counts 2, 7, both end up as 2, 4.
void PelmoMultiPaintLayer::SetDetailLayer(int xStart, int yStart, engine::TerrainData& data, PelmoMultiPaintLayer& layer) {
    const int h = static_cast<int>(layer.Data.size());
    // The first row sets the width; cells missing from a shorter row keep the terrain's count.
    const int w = h > 0 ? static_cast<int>(layer.Data[0].size()) : 0;
    if (w == 0 || h == 0) return;
    std::vector<int> counts = data.GetDetailLayer(xStart, yStart, w, h, layer.DetailIndex);
    for (int row = 0; row < h; ++row) {
        auto& cells = layer.Data[static_cast<size_t>(row)];
        for (int col = 0; col < w && col < static_cast<int>(cells.size()); ++col) {
            int& cell = cells[static_cast<size_t>(col)];
            const size_t at = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(w);
            if (cell < 0) cell = counts[at];
            counts[at] = cell;
        }
    }
    data.SetDetailLayer(xStart, yStart, w, h, layer.DetailIndex, counts);
}

// --- Names ---------------------------------------------------------------------------------

std::vector<std::string> PelmoMultiPaintLayer::GetLayerNames(LayerType type, const engine::Component& owner) {
    switch (type) {
    case LayerType::BuiltInDetail: return GetDetailLayerNames(owner.GetComponent<engine::Terrain>());
    case LayerType::BuiltInTree: return GetTreeLayerNames(owner.GetComponent<engine::Terrain>());
    case LayerType::BatchedFoliage: return GetFoliageLayerNames(owner.GetComponent<PelmoBatchedFoliage>());
    }
    UnknownType();
}

// Adds exactly one name per detail layer, with a numbered one where nothing better is found, so
// that positions match layer indices.
std::vector<std::string> PelmoMultiPaintLayer::GetDetailLayerNames(const engine::Terrain* terrain) {
    std::vector<std::string> names;
    if (!terrain || !terrain->terrainData) return names;
    const engine::TerrainData& data = *terrain->terrainData;
    for (int i = 0; i < data.detailLayerCount(); ++i) {
        // The prototype list may be shorter than the layer count; such layers get the numbered
        // name.
        const engine::DetailPrototype* p =
            static_cast<size_t>(i) < data.detailPrototypes.size() ? &data.detailPrototypes[static_cast<size_t>(i)] : nullptr;
        if (p && p->prototype.IsValid() && !p->prototype.name().empty())
            names.push_back(p->prototype.name());
        else if (p && p->prototypeTexture && !p->prototypeTextureName.empty())
            names.push_back(p->prototypeTextureName);
        else
            names.push_back("detail #" + std::to_string(i));
    }
    return names;
}

std::vector<std::string> PelmoMultiPaintLayer::GetTreeLayerNames(const engine::Terrain* terrain) {
    std::vector<std::string> names;
    if (!terrain || !terrain->terrainData) return names;
    const auto& prototypes = terrain->terrainData->treePrototypes;
    // Unnamed or missing prefabs still take a place in the list, for the same reason as in the
    // detail names.
    for (size_t i = 0; i < prototypes.size(); ++i)
        names.push_back(prototypes[i].prefab.IsValid() && !prototypes[i].prefab.name().empty() ? prototypes[i].prefab.name()
                                                                                              : "tree #" + std::to_string(i));
    return names;
}

std::vector<std::string> PelmoMultiPaintLayer::GetFoliageLayerNames(const PelmoBatchedFoliage* foliage) {
    std::vector<std::string> names;
    if (!foliage) return names;
    for (int i = 0; i < foliage->TypeCount(); ++i) names.push_back(foliage->GetTypeName(i));
    return names;
}

std::string PelmoMultiPaintLayer::GetLayerName(const engine::Component& owner) const {
    if (Type != LayerType::BuiltInDetail && Type != LayerType::BuiltInTree && Type != LayerType::BatchedFoliage) UnknownType();
    const std::vector<std::string> names = GetLayerNames(Type, owner);
    // An owner without the needed component yields an empty list, so any index ends up as
    // "<invalid>" there.
    return Below(DetailIndex, static_cast<int>(names.size())) ? names[static_cast<size_t>(DetailIndex)] : "<invalid>";
}

}  // namespace Korvane::Pelmo
