#pragma once
// PelmoDetailsAutoPainter: on a terrain object, fills the vegetation from rules. Each rule looks
// at the painted splat layers (weighted by the terrain tool's slope and height windows and bleed
// bands), the slope, an optional mask and lattice noise, and turns them into a count per detail
// cell of its paint target. Rules run in list order per cell; a dodging rule takes only the
// weight the rules before it left.
//
// At creation only the block cache of the splat map is built; painting and clearing are tooling
// operations. The splat map's side must be a multiple of splatMapUpdateDivider.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/Color.h"
#include "engine/Terrain/Terrain.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "pelmo/DividedSplat.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoDetailsAutoPainter_LayerDataHolder.h"
#include "pelmo/PelmoMultiPaintLayer.h"
#include "pelmo/PelmoTerrainTool.h"
#include "pelmo/TrapezoidCurve.h"

namespace engine {
class Terrain;
class Texture2D;
}  // namespace engine

namespace Korvane::Pelmo {

class PelmoTerrainTool;
class AutoPaint;
class MaskSampler;

class PelmoDetailsAutoPainter : public engine::Component {
public:
    enum class TextureChannelType : int32_t { Red = 0, Green = 1, Blue = 2, Alpha = 3, Black = 4 };

    class LayerDefinition {  // one rule
    public:
        std::string Name;
        PelmoMultiPaintLayer PaintLayer;
        std::vector<float> TextureLayerWeights;  // per slot layer
        TrapezoidCurve SlopeCutoff{-1, 91, 0};   // degrees
        float Density = 10;                      // instances per cell at full weight
        float RandomVariation = 0;
        float MinWeight = 0;
        std::shared_ptr<engine::Texture2D> MaskTexture;
        float MaskTextureScale = 10;
        TextureChannelType MaskChannel = TextureChannelType::Red;
        bool DodgeUpperLayers = false;
        bool SkipRepaint = false;

        template <class V>
        void Visit(V& v) {
            v("Name", Name);
            v("PaintLayer", PaintLayer);
            v("TextureLayerWeights", TextureLayerWeights);
            v("SlopeCutoff", SlopeCutoff);
            v("Density", Density);
            v("RandomVariation", RandomVariation);
            v("MinWeight", MinWeight);
            v("MaskTextureScale", MaskTextureScale);
            v("MaskChannel", MaskChannel);
            v("DodgeUpperLayers", DodgeUpperLayers);
            v("SkipRepaint", SkipRepaint);
        }
    };

    class TerrainSample {  // reused from cell to cell
    public:
        glm::vec2 UV{0.0f};
        std::vector<float> LayerWeights;  // per terrain layer after the auto layer
        glm::vec3 Normal{0, 1, 0};
        float Height = 0;      // world units
        float SlopeAngle = 0;  // degrees from up
    };

    // --- Settings --------------------------------------------------------------------------
    int RandomSeed = 0;  // 0: a random seed when the references are gathered
    float SplatMaskScaleMultiplier = 1;
    std::vector<LayerDefinition> Layers;
    std::shared_ptr<PelmoDetailsAutoPainter_LayerDataHolder> DataHolder;
    float GlobalDensityAdjust = 1;
    engine::Ref<PelmoBatchedFoliage> Batched;
    int splatMapUpdateDivider = 32;  // D: the splat map is cached as D x D blocks

    // --- Block cache (read only outside the painter) -----------------------------------------
    std::vector<DividedSplat> cachedSplats;  // cell (i, j) at i * D + j; empty when the size is wrong
    int dividedSplatsWidth = 0, dividedSplatsHeight = 0;
    int alphaMapWidth = 0, alphaMapHeight = 0;

    // --- Preparation -------------------------------------------------------------------------
    void GatherReferences();
    bool GatherData();  // rebuilds the block cache; false (and no cache) for a size D does not divide
    void UpdateMaps();          // for the step-wise painting
    void UpdateMapsLaggFree();  // for the one-call painting
    void RecreateDataHolder();
    void CopyData(const PelmoDetailsAutoPainter_LayerDataHolder& otherData);

    // --- Painting ----------------------------------------------------------------------------
    bool IsSplatPaintable(float x, float z) const;  // normalized; false on a no-detail layer
    void PaintLaggFree(PatchRect rect);              // normalized rectangle, in one call
    std::unique_ptr<AutoPaint> Paint(PatchRect rect);  // cell by cell; MoveNext until false
    void ClearLayer(int index);                      // removes what rule index painted

    // --- Splat reads (row x, column z; pos = column, row in texels) ---------------------------
    float GetSplatValue(int x, int z, int alphaIndex) const;  // 0 outside the cache
    void SetSplatValue(int x, int z, int alphaIndex, float value);
    float SampleFromDivided(int alphaIndex, glm::vec2 pos) const;
    float SampleBilinearFromDivided(int alphaIndex, glm::vec2 pos) const;
    float SampleBilinear(int alphaIndex, glm::vec2 pos) const;  // from the whole map of UpdateMaps

    // --- Rules -------------------------------------------------------------------------------
    void SampleTerrainData(float x, float y, TerrainSample& result, bool useDividedData) const;
    bool LayerIsValid(const LayerDefinition& layer) const;
    // Count of rule layerIndex at cell offset (ii, jj) of the painted rectangle; sum is the
    // weight the rules before it took.
    int PaintSample(int layerIndex, int ii, int jj, const TerrainSample& sample, float& sum) const;
    static float GetChannel(engine::Color color, TextureChannelType maskChannel);  // std::out_of_range
    static int ProbRound(float v, float rnd);  // floor(v), plus 1 when its fraction exceeds rnd

    // The editor's progress display; nothing at run time.
    static void ShowProgressBar(const std::string&, const std::string&, float) {}
    static void HideProgressBar() {}

    engine::Terrain* terrain() const { return m_Terrain.get(); }
    PelmoTerrainTool* terrainTool() const { return m_TerrainTool.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    friend class AutoPaint;
    using Texels = std::vector<std::vector<std::vector<float>>>;  // [row][column][layer]

    const std::vector<float>* AlphaMapTexel(int row, int column) const;  // null outside the whole map
    std::vector<int> NoDetailLayers() const;  // the terrain layers on which nothing grows
    bool IsSplatPaintable(float x, float z, const std::vector<int>& noDetailLayers) const;
    int PaintValidSample(const LayerDefinition& rule, int layerIndex, int ii, int jj, const TerrainSample& sample, MaskSampler& masks,
                         float& sum) const;
    const std::vector<float>* CachedTexel(int x, int z) const;  // row x, column z; null outside the cache
    void FlushTerrain();

    std::vector<PelmoMultiPaintLayer*> m_PaintLayers;  // the targets of the rules painted, in order
    std::vector<int> m_PaintRules;                     // their rule indices
    engine::Ref<engine::Terrain> m_Terrain;
    engine::Ref<PelmoTerrainTool> m_TerrainTool;
    Texels m_AlphaMaps;
};

}  // namespace Korvane::Pelmo
