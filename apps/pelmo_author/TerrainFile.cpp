#include "TerrainFile.h"

#include <algorithm>
#include <cmath>

namespace {

size_t Square(int n) { return static_cast<size_t>(n) * static_cast<size_t>(n); }

std::string Mismatch(const std::string& field, size_t found, size_t wanted) {
    return field + ": " + std::to_string(found) + " values, expected " + std::to_string(wanted);
}

}  // namespace

std::string TerrainFile::Check() const {
    if (size.size() != 3) return Mismatch("size", size.size(), 3);
    for (size_t i = 0; i < size.size(); ++i)
        if (!std::isfinite(size[i]) || size[i] <= 0) return "size[" + std::to_string(i) + "]: must be a number above 0";
    if (heightmapResolution < 2 || heightmapResolution > MaxHeightmapResolution)
        return "heightmapResolution: must be 2.." + std::to_string(MaxHeightmapResolution);
    if (heights.size() != Square(heightmapResolution)) return Mismatch("heights", heights.size(), Square(heightmapResolution));
    if (alphamapResolution < 1 || alphamapResolution > MaxMapSide)
        return "alphamapResolution: must be 1.." + std::to_string(MaxMapSide);
    if (layers.empty()) return "layers: at least the auto layer is needed";
    if (splat.size() != Square(alphamapResolution) * layers.size())
        return Mismatch("splat", splat.size(), Square(alphamapResolution) * layers.size());
    if (detailWidth < 1 || detailHeight < 1 || detailWidth > MaxMapSide || detailHeight > MaxMapSide)
        return "detailWidth, detailHeight: must be 1.." + std::to_string(MaxMapSide);
    const size_t cells = static_cast<size_t>(detailWidth) * static_cast<size_t>(detailHeight);
    for (size_t i = 0; i < detailLayers.size(); ++i) {
        const std::string field = "detailLayers[" + std::to_string(i) + "].counts";
        if (detailLayers[i].counts.size() != cells) return Mismatch(field, detailLayers[i].counts.size(), cells);
        for (size_t c = 0; c < cells; ++c)
            if (detailLayers[i].counts[c] < 0)
                return field + "[" + std::to_string(c) + "]: " + std::to_string(detailLayers[i].counts[c]) + " is below 0";
    }
    for (size_t i = 0; i < trees.size(); ++i) {
        const Tree& t = trees[i];
        if (t.color.size() != 4) return Mismatch("trees[" + std::to_string(i) + "].color", t.color.size(), 4);
        if (t.prototype < 0 || static_cast<size_t>(t.prototype) >= treePrototypes.size())
            return "trees[" + std::to_string(i) + "].prototype: no tree prototype " + std::to_string(t.prototype);
    }
    if (foliageTypes.size() > 64) return "foliageTypes: at most 64";
    if (!foliageTypes.empty() && foliageMasks.size() != cells) return Mismatch("foliageMasks", foliageMasks.size(), cells);
    if (!exclusion.empty() && exclusion.size() != cells) return Mismatch("exclusion", exclusion.size(), cells);
    return {};
}

// textures needs at least as many entries as layers, since it is indexed unchecked. Foliage types,
// foliage masks and exclusion bytes are not passed on here.
std::shared_ptr<engine::TerrainData> TerrainFile::ToTerrainData(const std::vector<std::shared_ptr<engine::Texture2D>>& textures) const {
    auto data = std::make_shared<engine::TerrainData>();
    data->size = {size[0], size[1], size[2]};
    data->SetHeightmapResolution(heightmapResolution);
    for (int y = 0; y < heightmapResolution; ++y)
        for (int x = 0; x < heightmapResolution; ++x)
            data->SetHeight(x, y, heights[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(heightmapResolution)]);
    for (size_t i = 0; i < layers.size(); ++i) {
        auto layer = std::make_shared<engine::TerrainLayer>();
        layer->name = layers[i].name;
        layer->diffuseTexture = textures[i];
        data->terrainLayers.push_back(layer);
    }
    data->SetAlphamapResolution(alphamapResolution);
    const size_t n = layers.size();
    // Weights of one texel lie together, so the texel index is scaled by n. With side 4 and 3
    // layers, texel (1, 2) and layer 2 read splat[(1 + 2 * 4) * 3 + 2] = splat[29].
    for (int y = 0; y < alphamapResolution; ++y)
        for (int x = 0; x < alphamapResolution; ++x)
            for (size_t k = 0; k < n; ++k)
                data->SetAlphamap(x, y, static_cast<int>(k),
                                  splat[(static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(alphamapResolution)) * n + k]);
    data->SetDetailResolution(detailWidth, detailHeight, static_cast<int>(detailLayers.size()));
    // detailPrototypes[i] is written without being added here, so the entries must exist by then;
    // the resolution call above gets the layer count first.
    for (size_t i = 0; i < detailLayers.size(); ++i) {
        data->SetDetailLayer(0, 0, detailWidth, detailHeight, static_cast<int>(i), detailLayers[i].counts);
        data->detailPrototypes[i].prototypeTextureName = detailLayers[i].name;
    }
    // File order is kept because each tree refers to its prototype by index.
    for (const std::string& name : treePrototypes) data->treePrototypes.push_back({engine::Template(name, nullptr)});
    for (const Tree& t : trees) {
        engine::TreeInstance tree;
        tree.position = {t.x, t.y, t.z};
        tree.widthScale = t.widthScale;
        tree.heightScale = t.heightScale;
        tree.rotation = t.rotation;
        // Clamping comes before the narrowing cast: 300 becomes 255 instead of wrapping to 44, and
        // -1 becomes 0 instead of 255.
        auto byte = [](int c) { return static_cast<uint8_t>(std::clamp(c, 0, 255)); };
        tree.color = engine::Color::FromBytes(byte(t.color[0]), byte(t.color[1]), byte(t.color[2]), byte(t.color[3]));
        tree.prototypeIndex = t.prototype;
        data->treeInstances.push_back(tree);
    }
    return data;
}

// Detail layers keep their number and names, and only the counts are replaced. Prototype indexes
// are copied as they are, so data must use the order of treePrototypes.
void TerrainFile::TakePaint(const engine::TerrainData& data) {
    for (size_t i = 0; i < detailLayers.size(); ++i)
        detailLayers[i].counts = data.GetDetailLayer(0, 0, detailWidth, detailHeight, static_cast<int>(i));
    // The list is rebuilt from nothing, so trees removed from the terrain data vanish from the
    // record too.
    trees.clear();
    for (const engine::TreeInstance& tree : data.treeInstances) {
        Tree t;
        t.x = tree.position.x;
        t.y = tree.position.y;
        t.z = tree.position.z;
        t.widthScale = tree.widthScale;
        t.heightScale = tree.heightScale;
        t.rotation = tree.rotation;
        t.color = {engine::ToByte(tree.color.r), engine::ToByte(tree.color.g), engine::ToByte(tree.color.b), engine::ToByte(tree.color.a)};
        t.prototype = tree.prototypeIndex;
        trees.push_back(t);
    }
}
