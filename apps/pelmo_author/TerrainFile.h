#pragma once
// TerrainFile: a terrain as the authoring tool reads and writes it. Heights are normalized,
// row by row (y outer); splat weights are texel by texel (x + y * resolution), one weight per
// layer; details and foliage masks are cell by cell (x + y * width); the exclusion bytes are
// x-major (x * height + y). Layers name their texture: layers and slots with the same texture
// name are the same ground.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Terrain/TerrainData.h"

class TerrainFile {
public:
    // The largest maps the tool takes: a 1024 x 1024 detail map with a few layers paints in
    // seconds and well under a gigabyte; larger ones are refused before any work.
    static constexpr int MaxMapSide = 1024;
    static constexpr int MaxHeightmapResolution = MaxMapSide + 1;

    struct Layer {
        std::string name;
        std::string texture;
        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("texture", texture);
        }
    };
    struct DetailLayer {
        std::string name;
        std::vector<int> counts;
        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("counts", counts);
        }
    };
    struct Tree {
        float x = 0, y = 0, z = 0;  // normalized
        float widthScale = 1, heightScale = 1, rotation = 0;
        std::vector<int> color{255, 255, 255, 255};  // bytes r, g, b, a
        int prototype = 0;
        template <class V>
        void Visit(V& v) {
            v("x", x);
            v("y", y);
            v("z", z);
            v("widthScale", widthScale);
            v("heightScale", heightScale);
            v("rotation", rotation);
            v("color", color);
            v("prototype", prototype);
        }
    };

    std::vector<float> size{100, 10, 100};
    int heightmapResolution = 0;
    std::vector<float> heights;
    int alphamapResolution = 0;
    std::vector<Layer> layers;  // layer 0 is the auto layer
    std::vector<float> splat;
    int detailWidth = 0, detailHeight = 0;
    std::vector<DetailLayer> detailLayers;
    std::vector<std::string> treePrototypes;
    std::vector<Tree> trees;
    std::vector<std::string> foliageTypes;
    std::vector<int64_t> foliageMasks;
    std::vector<uint8_t> exclusion;  // empty: nothing excluded

    template <class V>
    void Visit(V& v) {
        v("size", size);
        v("heightmapResolution", heightmapResolution);
        v("heights", heights);
        v("alphamapResolution", alphamapResolution);
        v("layers", layers);
        v("splat", splat);
        v("detailWidth", detailWidth);
        v("detailHeight", detailHeight);
        v("detailLayers", detailLayers);
        v("treePrototypes", treePrototypes);
        v("trees", trees);
        v("foliageTypes", foliageTypes);
        v("foliageMasks", foliageMasks);
        v("exclusion", exclusion);
    }

    std::string Check() const;  // the first inconsistency of sizes, or empty

    // The terrain data; textures[i] is the texture object of layers[i].texture.
    std::shared_ptr<engine::TerrainData> ToTerrainData(
        const std::vector<std::shared_ptr<engine::Texture2D>>& textures) const;
    void TakePaint(const engine::TerrainData& data);  // details and trees back from the terrain
};
