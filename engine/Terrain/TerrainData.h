#pragma once
// TerrainData: a terrain's shape and paint. A square height map of normalized heights scaled by
// size.y, a detail map (per cell instance counts, one array per detail layer), splat weights per
// terrain layer, and tree prototypes with their instances. Coordinates u, v in [0, 1] run along
// the terrain's local x and z axes; cell (x, y) of a map is x along u and y along v.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/Color.h"
#include "engine/Scene/Template.h"

namespace engine {

class Texture2D;

// A terrain layer is shared: the terrain's list and the assets that drive it hold the same one.
class TerrainLayer {
public:
    std::string name;
    std::shared_ptr<Texture2D> diffuseTexture;
    std::shared_ptr<Texture2D> normalMapTexture;
    std::shared_ptr<Texture2D> maskMapTexture;
    glm::vec2 tileSize{15.0f};
    glm::vec2 tileOffset{0.0f};
    Color color = Color::White();  // the layer's colour in the terrain mesh's vertex colours
    Color specular = Color::Clear();
    float metallic = 0;
    float smoothness = 0;
};

// What a detail layer draws; its name shows in the painters' pick lists.
class DetailPrototype {
public:
    Template prototype;
    std::shared_ptr<Texture2D> prototypeTexture;
    std::string prototypeTextureName;  // the texture's name, when it has one
};

class TreePrototype {
public:
    Template prefab;
};

class TreeInstance {
public:
    glm::vec3 position{0.0f};  // normalized: x and z in [0, 1] over the terrain, y a height fraction
    float widthScale = 1;
    float heightScale = 1;
    float rotation = 0;  // radians about the up axis
    Color color = Color::White();
    Color lightmapColor = Color::White();
    int prototypeIndex = 0;
};

class TerrainData {
public:
    glm::vec3 size{1000.0f, 600.0f, 1000.0f};  // world units along x, the height range, along z

    // --- Height map (resolution² samples, normalized heights 0..1) --------------------------
    void SetHeightmapResolution(int resolution);  // clamped to 2..4097; all heights become 0
    int heightmapResolution() const { return heightRes; }
    float GetHeight(int x, int y) const;              // normalized; clamped to the map
    void SetHeight(int x, int y, float normalized);   // clamped to 0..1; outside the map: nothing
    float GetInterpolatedHeight(float u, float v) const;  // world units, bilinear, u and v clamped
    glm::vec3 GetInterpolatedNormal(float u, float v) const;  // unit length, from the slopes
    float GetSteepness(float u, float v) const;       // degrees between the normal and up

    // --- Detail map ------------------------------------------------------------------------
    // Every count becomes 0; detailPrototypes gets one entry per layer.
    void SetDetailResolution(int width, int height, int layers);
    int detailWidth() const { return detailW; }
    int detailHeight() const { return detailH; }
    int detailLayerCount() const { return static_cast<int>(details.size()); }
    // Counts of a rectangle, row by row (y outer); cells outside the map are left out of a set and
    // read as 0.
    std::vector<int> GetDetailLayer(int x, int y, int width, int height, int layer) const;
    void SetDetailLayer(int x, int y, int width, int height, int layer, const std::vector<int>& counts);
    std::vector<DetailPrototype> detailPrototypes;  // one per detail layer

    // --- Splat map (weights per terrain layer) ----------------------------------------------
    // A null entry is a slot without a layer: it keeps its weights and draws nothing.
    std::vector<std::shared_ptr<TerrainLayer>> terrainLayers;
    // Replaces the layer list; each texel keeps the weights of the indices both lists have, a
    // new index starts at 0. Without a map yet, only the list changes.
    void SetTerrainLayers(std::vector<std::shared_ptr<TerrainLayer>> layers);
    // Sizes the map for the terrain layers there are now; weights reset: all to the first layer.
    void SetAlphamapResolution(int resolution);
    int alphamapResolution() const { return splatRes; }
    int alphamapLayers() const { return splatLayers; }
    float GetAlphamap(int x, int y, int layer) const;  // 0 outside the map or the layers
    void SetAlphamap(int x, int y, int layer, float weight);
    void NormalizeAlphamap(int x, int y);  // weights of the texel sum to 1 (the first layer when all are 0)
    // The splat textures: RGBA, texture i holds layers 4i..4i+3 (a channel without a layer is 0),
    // pixel (x, y) is texel (x, y). Made on first use and kept; null beyond the layers.
    std::shared_ptr<Texture2D> GetAlphamapTexture(int index);
    int alphamapTextureCount() const { return (splatLayers + 3) / 4; }
    void RefreshAlphamapTextures();  // copies the weights into the textures made so far

    // --- Trees -------------------------------------------------------------------------------
    std::vector<TreePrototype> treePrototypes;
    std::vector<TreeInstance> treeInstances;

private:
    size_t SplatIndex(int x, int y, int layer) const;

    int heightRes = 0;
    std::vector<float> heights;
    int detailW = 0;
    int detailH = 0;
    std::vector<std::vector<int>> details;
    int splatRes = 0;
    int splatLayers = 0;
    std::vector<float> splat;
    std::vector<std::shared_ptr<Texture2D>> alphamapTextures;
};

}  // namespace engine
