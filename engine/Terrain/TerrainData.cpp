/*
 * Stores and edits a terrain's grids of heights, detail counts and layer weights. The grids are
 * flat arrays, row by row, and setting a grid's resolution discards its old content; writes to
 * cells outside a grid are dropped. The height queries build on one another: steepness comes from
 * the normal, the normal from interpolated heights, and those from GetHeight. Weight edits stay in
 * memory until RefreshAlphamapTextures copies them to the splat textures.
 */
#include "engine/Terrain/TerrainData.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Render/Texture2D.h"

namespace engine {

namespace {

// NaN needs its own test: std::clamp would hand it back unchanged, and GetInterpolatedHeight would
// then convert it to an int, which is undefined.
float Clamp01(float t) { return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f); }

}  // namespace

// --- Height map ----------------------------------------------------------------------------

void TerrainData::SetHeightmapResolution(int resolution) {
    // The lower limit of 2 keeps heightRes - 1, a divisor in the normal and in the mesh's u and v,
    // at 1 or more.
    heightRes = std::clamp(resolution, 2, 4097);
    heights.assign(static_cast<size_t>(heightRes) * static_cast<size_t>(heightRes), 0.0f);
}

float TerrainData::GetHeight(int x, int y) const {
    if (heightRes == 0) return 0.0f;
    // Clamping lets GetInterpolatedHeight ask for the sample one past the border.
    x = std::clamp(x, 0, heightRes - 1);
    y = std::clamp(y, 0, heightRes - 1);
    return heights[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(heightRes)];
}

void TerrainData::SetHeight(int x, int y, float normalized) {
    // Before a resolution is set heightRes is 0, so this test refuses every write.
    if (x < 0 || y < 0 || x >= heightRes || y >= heightRes) return;
    heights[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(heightRes)] = Clamp01(normalized);
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    if (heightRes == 0) return 0.0f;
    // With 5 samples, u = 0.3 gives fx = 1.2: x0 is 1 and tx is 0.2, so the result takes 0.8 of
    // sample 1 and 0.2 of sample 2. At u = 1, x0 is the last sample, and its clamped neighbour has
    // weight 0.
    const float fx = Clamp01(u) * static_cast<float>(heightRes - 1);
    const float fy = Clamp01(v) * static_cast<float>(heightRes - 1);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const float bottom = GetHeight(x0, y0) * (1 - tx) + GetHeight(x0 + 1, y0) * tx;
    const float top = GetHeight(x0, y0 + 1) * (1 - tx) + GetHeight(x0 + 1, y0 + 1) * tx;
    return (bottom * (1 - ty) + top * ty) * size.y;
}

glm::vec3 TerrainData::GetInterpolatedNormal(float u, float v) const {
    if (heightRes < 2 || size.x <= 0 || size.z <= 0) return {0, 1, 0};
    // Central differences one height sample apart, in world units.
    const float du = 1.0f / static_cast<float>(heightRes - 1);
    // These heights already include size.y, so they divide by world distances. With 101 samples
    // over size.x = 1000, du is 0.01 and stepX is 20; a rise of 20 along x then gives (-1, 1, 0)
    // before normalizing, a slope of 45 degrees.
    const float dx = GetInterpolatedHeight(u + du, v) - GetInterpolatedHeight(u - du, v);
    const float dz = GetInterpolatedHeight(u, v + du) - GetInterpolatedHeight(u, v - du);
    const float stepX = 2 * du * size.x;
    const float stepZ = 2 * du * size.z;
    return glm::normalize(glm::vec3(-dx / stepX, 1.0f, -dz / stepZ));
}

float TerrainData::GetSteepness(float u, float v) const {
    // Rounding in the normalization can leave y a little above 1, for which acos would return NaN.
    float cosine = std::clamp(GetInterpolatedNormal(u, v).y, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

// --- Detail map ----------------------------------------------------------------------------

void TerrainData::SetDetailResolution(int width, int height, int layers) {
    detailW = std::max(0, width);
    detailH = std::max(0, height);
    details.assign(static_cast<size_t>(std::max(0, layers)),
                   std::vector<int>(static_cast<size_t>(detailW) * static_cast<size_t>(detailH), 0));
    // Prototypes of the layers that remain are kept, although their counts are reset.
    detailPrototypes.resize(details.size());
}

std::vector<int> TerrainData::GetDetailLayer(int x, int y, int width, int height, int layer) const {
    // The result has the requested size even for a bad layer, which reads as all zeros; a negative
    // width or height gives an empty vector.
    std::vector<int> out(static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height)), 0);
    if (layer < 0 || layer >= detailLayerCount()) return out;
    const auto& counts = details[static_cast<size_t>(layer)];
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            int cx = x + i, cy = y + j;
            if (cx < 0 || cy < 0 || cx >= detailW || cy >= detailH) continue;
            // The output is indexed relative to the rectangle and the source by map cell, so a
            // rectangle starting at x = -2 leaves its first two columns at 0.
            out[static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(width)] =
                counts[static_cast<size_t>(cx) + static_cast<size_t>(cy) * static_cast<size_t>(detailW)];
        }
    return out;
}

void TerrainData::SetDetailLayer(int x, int y, int width, int height, int layer, const std::vector<int>& counts) {
    if (layer < 0 || layer >= detailLayerCount() || width <= 0 || height <= 0) return;
    // A list too short for the rectangle is refused whole, before anything is written, since the
    // loop would read past its end.
    if (counts.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return;
    auto& target = details[static_cast<size_t>(layer)];
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            int cx = x + i, cy = y + j;
            if (cx < 0 || cy < 0 || cx >= detailW || cy >= detailH) continue;
            target[static_cast<size_t>(cx) + static_cast<size_t>(cy) * static_cast<size_t>(detailW)] =
                std::max(0, counts[static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(width)]);
        }
}

// --- Splat map -----------------------------------------------------------------------------

void TerrainData::SetAlphamapResolution(int resolution) {
    splatRes = std::clamp(resolution, 1, 4096);
    // The layer count is captured here because terrainLayers is public and can change on its own;
    // indexing into splat relies on splatLayers, not on the list's size.
    splatLayers = static_cast<int>(terrainLayers.size());
    // Textures made so far have the old dimensions. Dropping them makes GetAlphamapTexture create
    // new ones at the new resolution.
    alphamapTextures.clear();
    splat.assign(static_cast<size_t>(splatRes) * static_cast<size_t>(splatRes) * static_cast<size_t>(splatLayers), 0.0f);
    if (splatLayers == 0) return;
    for (int y = 0; y < splatRes; ++y)
        for (int x = 0; x < splatRes; ++x) splat[SplatIndex(x, y, 0)] = 1.0f;
}

void TerrainData::SetTerrainLayers(std::vector<std::shared_ptr<TerrainLayer>> layers) {
    terrainLayers = std::move(layers);
    const int count = static_cast<int>(terrainLayers.size());
    // The weights are laid out by splatLayers, so with an equal count they can stay as they are,
    // even if the layers themselves differ.
    if (splatRes == 0 || count == splatLayers) return;
    std::vector<float> resized(static_cast<size_t>(splatRes) * static_cast<size_t>(splatRes) * static_cast<size_t>(count), 0.0f);
    const int kept = std::min(count, splatLayers);
    for (int y = 0; y < splatRes; ++y)
        for (int x = 0; x < splatRes; ++x) {
            const size_t texel = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(splatRes);
            // Weights are interleaved per texel, so a new count moves nearly all of them.
            // SplatIndex still computes the old layout here, which is why splatLayers may change
            // only after this loop.
            for (int l = 0; l < kept; ++l)
                resized[texel * static_cast<size_t>(count) + static_cast<size_t>(l)] = splat[SplatIndex(x, y, l)];
        }
    splat = std::move(resized);
    splatLayers = count;
    // This only drops textures beyond the new count and never adds any: going from 9 layers to 4
    // cuts the limit from 3 textures to 1.
    alphamapTextures.resize(std::min(alphamapTextures.size(), static_cast<size_t>(alphamapTextureCount())));
}

// All weights of a texel lie side by side. With splatRes 4 and 3 layers, texel (1, 2) and layer 2
// give (1 + 2 * 4) * 3 + 2 = 29. Callers check the ranges first.
size_t TerrainData::SplatIndex(int x, int y, int layer) const {
    return (static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(splatRes)) *
               static_cast<size_t>(splatLayers) + static_cast<size_t>(layer);
}

float TerrainData::GetAlphamap(int x, int y, int layer) const {
    if (x < 0 || y < 0 || x >= splatRes || y >= splatRes || layer < 0 || layer >= splatLayers) return 0.0f;
    return splat[SplatIndex(x, y, layer)];
}

void TerrainData::SetAlphamap(int x, int y, int layer, float weight) {
    if (x < 0 || y < 0 || x >= splatRes || y >= splatRes || layer < 0 || layer >= splatLayers) return;
    // The other layers' weights are left alone, so the texel's sum can move away from 1 until
    // NormalizeAlphamap is called.
    splat[SplatIndex(x, y, layer)] = Clamp01(weight);
}

void TerrainData::NormalizeAlphamap(int x, int y) {
    if (x < 0 || y < 0 || x >= splatRes || y >= splatRes || splatLayers == 0) return;
    float sum = 0;
    for (int l = 0; l < splatLayers; ++l) sum += splat[SplatIndex(x, y, l)];
    // An empty texel goes wholly to the first layer, as dividing by 0 would fill it with NaN.
    // Otherwise weights 0.5, 0.5 and 1 become 0.25, 0.25 and 0.5.
    if (sum <= 0) {
        splat[SplatIndex(x, y, 0)] = 1.0f;
        return;
    }
    for (int l = 0; l < splatLayers; ++l) splat[SplatIndex(x, y, l)] /= sum;
}

std::shared_ptr<Texture2D> TerrainData::GetAlphamapTexture(int index) {
    if (index < 0 || index >= alphamapTextureCount()) return nullptr;
    // Asking for texture 2 first leaves slots 0 and 1 null; RefreshAlphamapTextures skips them
    // until they are requested.
    if (alphamapTextures.size() <= static_cast<size_t>(index)) alphamapTextures.resize(static_cast<size_t>(index) + 1);
    auto& texture = alphamapTextures[static_cast<size_t>(index)];
    if (!texture) {
        texture = std::make_shared<Texture2D>(splatRes, splatRes, Color::Clear());
        // This fills the new texture, and also brings the ones made earlier up to date.
        RefreshAlphamapTextures();
    }
    return texture;
}

void TerrainData::RefreshAlphamapTextures() {
    for (size_t i = 0; i < alphamapTextures.size(); ++i) {
        Texture2D* texture = alphamapTextures[i].get();
        if (!texture) continue;
        auto& pixels = texture->Pixels();
        const int first = static_cast<int>(i) * 4;
        for (int y = 0; y < splatRes; ++y)
            for (int x = 0; x < splatRes; ++x) {
                const size_t at = (static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(splatRes)) * 4;
                // Channel c of texture i is layer 4i + c, so blue in texture 1 is layer 6.
                // GetAlphamap returns 0 past the last layer, which zeroes the unused channels.
                for (int c = 0; c < 4; ++c) pixels[at + static_cast<size_t>(c)] = ToByte(GetAlphamap(x, y, first + c));
            }
        texture->Apply();
    }
}

}  // namespace engine
