/*
 * Repaints one tree prototype inside a rectangle of the terrain. A first pass copies the instances
 * that stay into m_Trees, a second appends a new one for each cell with a count of at least 1, and
 * the finished list then replaces the terrain's. Tree positions are fractions of the terrain, so
 * cell indices are divided by the detail size throughout.
 */
#include "pelmo/TreePainter.h"

#include <algorithm>
#include <cstdint>

#include "pelmo/LatticeNoise.h"

namespace Korvane::Pelmo {

namespace {

// Adds as unsigned so that a seed near the int limits wraps around; signed overflow would be
// undefined.
int Wrapped(int seed, int offset) { return static_cast<int>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(offset)); }

// Truncates instead of rounding, so 0.5 gives 127, and keeps the low eight bits, so a value past
// 255 wraps.
uint8_t LowByte(float channel) { return static_cast<uint8_t>(static_cast<int>(channel * 255.0f) & 0xFF); }

}  // namespace

TreePainter::TreePainter(engine::Terrain& terrain) : m_Terrain(&terrain) {}

void TreePainter::SpawnTrees(int xStart, int yStart, int detailIndex, const std::vector<std::vector<int>>& data, int seed) {
    engine::Terrain* terrain = m_Terrain.get();
    if (!terrain || !terrain->terrainData) return;
    engine::TerrainData& td = *terrain->terrainData;
    const int rows = static_cast<int>(data.size());
    const int cols = rows > 0 ? static_cast<int>(data[0].size()) : 0;
    if (rows == 0 || cols == 0 || td.detailWidth() <= 0 || td.detailHeight() <= 0) return;
    const float dw = static_cast<float>(td.detailWidth()), dh = static_cast<float>(td.detailHeight());
    const float x0 = static_cast<float>(xStart) / dw, z0 = static_cast<float>(yStart) / dh;
    const float wx = static_cast<float>(cols) / dw, wz = static_cast<float>(rows) / dh;

    auto painted = [&](const engine::TreeInstance& tree) {
        const float x = tree.position.x, z = tree.position.z;
        // The far edges are excluded, so a tree exactly on one belongs to the neighbouring
        // rectangle and stays.
        if (tree.prototypeIndex != detailIndex || x < x0 || x >= x0 + wx || z < z0 || z >= z0 + wz) return false;
        // Rounding can push a tree just inside the far edge up to index rows; the min keeps it in
        // the last row.
        const int row = std::min(rows - 1, static_cast<int>((z - z0) / wz * static_cast<float>(rows)));
        const int col = std::min(cols - 1, static_cast<int>((x - x0) / wx * static_cast<float>(cols)));
        const auto& line = data[static_cast<size_t>(row)];
        // A cell of 0 counts as painted, so its old trees go and none are added; -1 keeps them, as
        // does a cell beyond the end of a short row.
        return static_cast<size_t>(col) < line.size() && line[static_cast<size_t>(col)] >= 0;
    };
    m_Trees.clear();
    for (const engine::TreeInstance& tree : td.treeInstances)
        if (!painted(tree)) m_Trees.push_back(tree);

    const LatticeNoise colorNoise(Wrapped(seed, -4357)), turnNoise(Wrapped(seed, 564)), heightNoise(Wrapped(seed, 26345));
    for (int i = 0; i < rows; ++i) {
        const auto& line = data[static_cast<size_t>(i)];
        for (int j = 0; j < static_cast<int>(line.size()); ++j) {
            // A count of 3 still gives a single tree.
            if (line[static_cast<size_t>(j)] < 1) continue;
            // The row offset goes with xStart: the pattern stored terrains were painted with.
            const int px = xStart + i, py = yStart + j;
            const float c = colorNoise.GetValue01(px, py);
            const float n = turnNoise.GetValue(px, py);
            const float hgt = heightNoise.GetValue01(px, py);
            engine::TreeInstance tree;
            const float x = x0 + static_cast<float>(j) / dw, z = z0 + static_cast<float>(i) / dh;
            // Height is stored as a fraction of the terrain's height; a terrain of zero height
            // would divide by zero.
            tree.position = {x, td.size.y != 0 ? td.GetInterpolatedHeight(x, z) / td.size.y : 0.0f, z};
            // Maps n from -1..1 onto the range: with 0.8 to 1.2, n = 0.5 gives 1.1. The same n
            // sets the rotation below, so width and turn go together.
            tree.widthScale = ScaleVariation.Min + (n + 1) / 2 * (ScaleVariation.Max - ScaleVariation.Min);
            // Height builds on the width scale, so HeightVariation changes a tree's proportions,
            // not its absolute size.
            tree.heightScale = tree.widthScale * (HeightVariation.Min + hgt * (HeightVariation.Max - HeightVariation.Min));
            tree.rotation = 6.28318530718f * n;
            const engine::Color color = ColorVariation.Evaluate(c);
            tree.color = engine::Color::FromBytes(LowByte(color.r), LowByte(color.g), LowByte(color.b), 255);
            tree.lightmapColor = engine::Color::White();
            tree.prototypeIndex = detailIndex;
            m_Trees.push_back(tree);
        }
    }
    td.treeInstances = m_Trees;
}

}  // namespace Korvane::Pelmo
