/*
 * Cuts a height map into a grid of meshes. Build works out the cells and the chunk size, and Chunk
 * fills one mesh from a range of grid vertices, taking heights and normals from the data and
 * colours from SplatColor. Positions and uvs are computed from the whole map's coordinates, not
 * per chunk, so neighbouring chunks agree along their shared edge.
 */
#include "engine/Terrain/TerrainMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/Terrain/TerrainData.h"

namespace engine {

namespace {

glm::vec2 UvScale(const TerrainData& data, TerrainMesh::Uvs uvs) {
    if (uvs == TerrainMesh::Uvs::Normalized) return {1, 1};
    const glm::vec2 tile = data.terrainLayers.empty() || !data.terrainLayers.front() ? glm::vec2(15.0f)
                                                                                     : data.terrainLayers.front()->tileSize;
    // A size.x of 1000 with tiles 20 wide gives 50 repeats. The lower bound avoids division by a
    // tile size of 0.
    return {data.size.x / std::max(tile.x, 1e-3f), data.size.z / std::max(tile.y, 1e-3f)};
}

// The ranges are grid vertices with both ends included, so x0 = 0 and x1 = 9 make 10 vertices and
// 9 cells.
std::shared_ptr<Mesh> Chunk(const TerrainData& data, int x0, int x1, int y0, int y1, int step, int samples, glm::vec2 uvScale) {
    const float last = static_cast<float>(samples - 1);
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // When step does not divide the map evenly, the last vertex is pulled back to the
            // final sample, which makes the last cell narrower and keeps the terrain's full size.
            const int sx = std::min(x * step, samples - 1);
            const int sy = std::min(y * step, samples - 1);
            const float u = static_cast<float>(sx) / last;
            const float v = static_cast<float>(sy) / last;
            positions.push_back({u * data.size.x, data.GetHeight(sx, sy) * data.size.y, v * data.size.z});
            normals.push_back(data.GetInterpolatedNormal(u, v));
            uvs.push_back(glm::vec2(u, v) * uvScale);
            colors.push_back(TerrainMesh::SplatColor(data, u, v));
        }
    const uint32_t width = static_cast<uint32_t>(x1 - x0 + 1);
    std::vector<uint32_t> indices;
    for (uint32_t j = 0; j + 1 < static_cast<uint32_t>(y1 - y0 + 1); ++j)
        for (uint32_t i = 0; i + 1 < width; ++i) {
            // a and b are neighbours along x, c and d the same pair one row further along z.
            const uint32_t a = j * width + i, b = a + 1, c = a + width, d = c + 1;
            // Counter-clockwise seen from above (+y): the front faces the sky.
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "TerrainChunk";
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::vector<std::shared_ptr<Mesh>> TerrainMesh::Build(const TerrainData& data, int step, size_t maxVertices, Uvs uvs) {
    const int samples = data.heightmapResolution();
    step = std::max(1, step);
    if (samples < 2) return {};
    // Rounds up so that the remainder gets a cell: 10 samples at step 4 give (9 + 3) / 4 = 3
    // cells, with vertices at samples 0, 4, 8 and 9. The chunk side below is in cells, one fewer
    // than its vertices: a limit of 100 gives 10 by 10 vertices, or 9 cells.
    const int cells = (samples - 1 + step - 1) / step;  // mesh cells per side
    // Square chunks of at most maxVertices vertices, at least one cell.
    const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(std::max<size_t>(4, maxVertices)))) - 1);
    const glm::vec2 uvScale = UvScale(data, uvs);
    std::vector<std::shared_ptr<Mesh>> out;
    for (int y = 0; y < cells; y += side)
        for (int x = 0; x < cells; x += side)
            out.push_back(Chunk(data, x, std::min(x + side, cells), y, std::min(y + side, cells), step, samples, uvScale));
    return out;
}

Color TerrainMesh::SplatColor(const TerrainData& data, float u, float v) {
    // The public layer list and the weight map can differ in length, so only indices present in
    // both are read.
    const int layers = std::min(data.alphamapLayers(), static_cast<int>(data.terrainLayers.size()));
    const int res = data.alphamapResolution();
    if (layers == 0 || res == 0) return Color::White();
    // Takes the nearest texel without blending: u = 0.4 over 5 texels is 1.6, which rounds to
    // texel 2.
    const int x = std::clamp(static_cast<int>(std::lround(u * static_cast<float>(res - 1))), 0, res - 1);
    const int y = std::clamp(static_cast<int>(std::lround(v * static_cast<float>(res - 1))), 0, res - 1);
    Color sum{0, 0, 0, 1};
    for (int l = 0; l < layers; ++l) {
        const auto& layer = data.terrainLayers[static_cast<size_t>(l)];
        // A null layer adds nothing and the sum is not rescaled, so its share of the weight
        // darkens the colour.
        if (!layer) continue;
        const float w = data.GetAlphamap(x, y, l);
        const Color c = layer->color;
        sum.r += c.r * w;
        sum.g += c.g * w;
        sum.b += c.b * w;
    }
    return sum;
}

}  // namespace engine
