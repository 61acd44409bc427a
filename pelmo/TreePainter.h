#pragma once
// TreePainter: turns the painted cells of a tree target into terrain tree instances, one per
// cell whose count is at least 1, with scale, height, rotation and colour drawn repeatably from
// lattice noise. The variations are copied in from the target before each use.
#include <vector>

#include "engine/Render/Gradient.h"
#include "engine/Scene/Ref.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/MinMax.h"

namespace Korvane::Pelmo {

class TreePainter {
public:
    explicit TreePainter(engine::Terrain& terrain);

    MinMax ScaleVariation{1, 1};
    MinMax HeightVariation{1, 1};
    engine::Gradient ColorVariation;

    // data [row][column] with its top-left cell at detail cell (xStart, yStart). The trees of
    // detailIndex on cells that are not -1 are replaced; every other tree stays.
    void SpawnTrees(int xStart, int yStart, int detailIndex, const std::vector<std::vector<int>>& data, int seed);

private:
    engine::Ref<engine::Terrain> m_Terrain;
    std::vector<engine::TreeInstance> m_Trees;
};

}  // namespace Korvane::Pelmo
