// PelmoTerrainTool::ClearSplatFoliage: clears the details and trees from wherever one splat layer
// lies, read from the auto-painter's block cache.
#include <algorithm>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/PelmoDetailsAutoPainter.h"
#include "pelmo/PelmoTerrainTool.h"

namespace Korvane::Pelmo {

// Finds the layer's index by its colour texture, then tests each detail cell and tree against the
// painter's weights for that index. Missing components, data or layer end the call before anything
// is removed.
void PelmoTerrainTool::ClearSplatFoliage(const PelmoTerrainLayer& layer) {
    auto* painter = GetComponent<PelmoDetailsAutoPainter>();
    if (!painter) {
        engine::Log::Error("PELMO: ClearSplatFoliage requires PelmoDetailsAutoPainter component!");
        return;
    }
    painter->GatherReferences();
    engine::Terrain* terrain = Terrain();
    if (!terrain || !terrain->terrainData || !painter->GatherData()) return;
    engine::TerrainData& data = *terrain->terrainData;
    const int k = GetPelmoLayerIndex(layer, data);
    if (k < 0) {
        engine::Log::Warning("PELMO: ClearSplatFoliage: layer " + layer.Name + " is not among the terrain's layers");
        return;
    }
    const int r = data.detailWidth();
    const float s = static_cast<float>(painter->alphaMapWidth);
    // Takes coordinates in alphamap texels, not detail cells or world units. The slightest weight
    // above zero counts as covered.
    auto covered = [&](float x, float z) { return painter->SampleFromDivided(k, {x, z}) > 0; };

    for (int p = 0; p < data.detailLayerCount(); ++p) {
        // A copy of the whole square layer, stored row by row with x running fastest, so the edits
        // need the write-back below. With 1024 detail cells and 512 texels, cell 512 samples texel
        // 256.
        std::vector<int> counts = data.GetDetailLayer(0, 0, r, r, p);
        for (int i = 0; i < r; ++i)
            for (int j = 0; j < r; ++j)
                if (covered(static_cast<float>(j) / static_cast<float>(r) * s, static_cast<float>(i) / static_cast<float>(r) * s))
                    counts[static_cast<size_t>(j) + static_cast<size_t>(i) * static_cast<size_t>(r)] = 0;
        data.SetDetailLayer(0, 0, r, r, p, counts);
    }
    // Tree positions are fractions of the terrain, so with 512 texels 0.5 gives 256, while 1.0
    // would give 512 and is pulled back to 511.
    const auto edge = [&](float t) { return t * s >= s ? s - 1 : t * s; };  // the far edge reads the last texel
    std::erase_if(data.treeInstances, [&](const engine::TreeInstance& tree) { return covered(edge(tree.position.x), edge(tree.position.z)); });
    FlushTerrain();
}

}  // namespace Korvane::Pelmo
