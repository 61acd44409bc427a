#include "pelmo/PelmoDetailsAutoPainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Render/Texture2D.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/LatticeNoise.h"
#include "pelmo/PelmoDetailsAutoPainter/AutoPaint.h"
#include "pelmo/PelmoDetailsAutoPainter/MaskSampler.h"
#include "pelmo/PelmoTerrainTool.h"

namespace Korvane::Pelmo {

namespace {

// std::clamp would pass NaN through, so NaN is turned into 0 first.
float Clamp01(float t) { return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f); }

// Adds in unsigned arithmetic because signed overflow is undefined: seed 2147483647 with offset 98
// wraps to -2147483551.
int Wrapped(int seed, int64_t offset) { return static_cast<int>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(offset)); }

// The 2x2 blend at pos (column, row) of layers [first, first + count), each handed to out(layer, value);
// texel(row, column) gives the layers there, or null for none. The last row and column blend
// with themselves. One lookup per corner serves every layer: this runs per cell.
template <class F, class Out>
void BilinearLayers(glm::vec2 pos, int columns, int rows, size_t first, size_t count, F&& texel, Out&& out) {
    const int c = static_cast<int>(std::floor(pos.x)), r = static_cast<int>(std::floor(pos.y));
    const int c1 = c >= columns - 1 ? c : c + 1;
    const int r1 = r >= rows - 1 ? r : r + 1;
    const float fx = pos.x - static_cast<float>(c), fy = pos.y - static_cast<float>(r);
    const std::vector<float>* corners[4] = {texel(r, c), texel(r, c1), texel(r1, c), texel(r1, c1)};
    const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    for (size_t k = first; k < first + count; ++k) {
        auto at = [&](int i) { return corners[i] && k < corners[i]->size() ? (*corners[i])[k] : 0.0f; };
        out(k, weights[0] * at(0) + weights[1] * at(1) + weights[2] * at(2) + weights[3] * at(3));
    }
}

}  // namespace

// --- Preparation ---------------------------------------------------------------------------

void PelmoDetailsAutoPainter::Awake() {
    GatherReferences();
    GatherData();
}

void PelmoDetailsAutoPainter::Start() { GatherReferences(); }

void PelmoDetailsAutoPainter::GatherReferences() {
    m_Terrain = GetComponent<engine::Terrain>();
    m_TerrainTool = GetComponent<PelmoTerrainTool>();
    Batched = GetComponent<PelmoBatchedFoliage>();
    // Zero counts as unset and is replaced by a random seed. Any other value is kept, so painting
    // again repeats the same noise.
    if (RandomSeed == 0) RandomSeed = engine::Random::Range(0, 2147483647);
}

bool PelmoDetailsAutoPainter::GatherData() {
    cachedSplats.clear();
    dividedSplatsWidth = dividedSplatsHeight = 0;
    const engine::TerrainData* data = m_Terrain ? m_Terrain->terrainData.get() : nullptr;
    // Set before the divider check, because SampleTerrainData scales its positions by these sizes
    // even when it reads the full array and not the cache.
    alphaMapWidth = alphaMapHeight = data ? data->alphamapResolution() : 0;
    if (!data) return false;
    const int d = splatMapUpdateDivider;
    // The blocks must tile the map exactly, or the divisions in CachedTexel would address the
    // wrong texels. After a failure the cache stays empty and its reads return 0.
    if (d < 1 || alphaMapWidth % d != 0 || alphaMapHeight % d != 0) {
        engine::Log::Error("PELMO: the splat map's side " + std::to_string(alphaMapWidth) +
                           " is no multiple of splatMapUpdateDivider " + std::to_string(d) + "; the auto-painter has no cache");
        return false;
    }
    const int bs = alphaMapWidth / d, bh = alphaMapHeight / d, layers = data->alphamapLayers();
    dividedSplatsWidth = bs;
    dividedSplatsHeight = bh;
    cachedSplats.resize(static_cast<size_t>(d) * static_cast<size_t>(d));
    for (int i = 0; i < d; ++i)
        for (int j = 0; j < d; ++j) {
            // i counts blocks along the columns and j along the rows. With side 512 and divider 4,
            // column 300 of row 10 lies in block i = 2, j = 0, element 8, at splat[10][44].
            // CachedTexel inverts exactly this layout.
            DividedSplat& block = cachedSplats[static_cast<size_t>(i) * static_cast<size_t>(d) + static_cast<size_t>(j)];
            block.x = i;
            block.z = j;
            block.splat.assign(static_cast<size_t>(bh), std::vector<std::vector<float>>(static_cast<size_t>(bs),
                                                                                       std::vector<float>(static_cast<size_t>(layers))));
            for (int r = 0; r < bh; ++r)
                for (int c = 0; c < bs; ++c)
                    for (int k = 0; k < layers; ++k)
                        block.splat[static_cast<size_t>(r)][static_cast<size_t>(c)][static_cast<size_t>(k)] =
                            data->GetAlphamap(i * bs + c, j * bh + r, k);
        }
    return true;
}

void PelmoDetailsAutoPainter::UpdateMaps() {
    GatherReferences();
    m_AlphaMaps.clear();
    if (const engine::TerrainData* data = m_Terrain ? m_Terrain->terrainData.get() : nullptr) {
        const int res = data->alphamapResolution(), layers = data->alphamapLayers();
        // Indexed by row, column and layer, whereas GetAlphamap takes the column first.
        m_AlphaMaps.assign(static_cast<size_t>(res), std::vector<std::vector<float>>(static_cast<size_t>(res),
                                                                                    std::vector<float>(static_cast<size_t>(layers))));
        for (int r = 0; r < res; ++r)
            for (int c = 0; c < res; ++c)
                for (int k = 0; k < layers; ++k)
                    m_AlphaMaps[static_cast<size_t>(r)][static_cast<size_t>(c)][static_cast<size_t>(k)] = data->GetAlphamap(c, r, k);
    }
    RecreateDataHolder();
}

void PelmoDetailsAutoPainter::UpdateMapsLaggFree() {
    // Refreshes the divided cache and leaves m_AlphaMaps alone; UpdateMaps does the reverse.
    GatherReferences();
    GatherData();
    RecreateDataHolder();
}

void PelmoDetailsAutoPainter::RecreateDataHolder() {
    const engine::TerrainData* data = m_Terrain ? m_Terrain->terrainData.get() : nullptr;
    if (!data) {
        engine::Log::Error("PELMO: PelmoDetailsAutoPainter must be attached to valid terrain object (" + sceneObject().name() + ")");
        return;
    }
    if (!DataHolder) {
        DataHolder = std::make_shared<PelmoDetailsAutoPainter_LayerDataHolder>();
        DataHolder->name = PelmoDetailsAutoPainter_LayerDataHolder::DefaultName;
    }
    const size_t cells = static_cast<size_t>(data->detailWidth()) * static_cast<size_t>(data->detailHeight());
    // A holder whose cell count already fits keeps its contents; otherwise all of it is reset to
    // zero.
    if (DataHolder->Data.size() != cells) DataHolder->Data.assign(cells, 0);
}

void PelmoDetailsAutoPainter::CopyData(const PelmoDetailsAutoPainter_LayerDataHolder& otherData) {
    RecreateDataHolder();
    // Without terrain data RecreateDataHolder creates nothing, so the holder can still be null
    // here.
    if (!DataHolder) return;
    if (DataHolder->Data.size() != otherData.Data.size()) {
        engine::Log::Warning("PELMO: Cannot copy data: incompatible resolutions (" + sceneObject().name() + ")");
        return;
    }
    DataHolder->Data = otherData.Data;
}

// --- Splat reads -----------------------------------------------------------------------------

const std::vector<float>* PelmoDetailsAutoPainter::CachedTexel(int x, int z) const {
    const int bs = dividedSplatsWidth, bh = dividedSplatsHeight, d = splatMapUpdateDivider;
    if (cachedSplats.empty() || bs <= 0 || bh <= 0 || x < 0 || z < 0) return nullptr;
    // x is the row and z the column here, so z picks the block along the columns and x the one
    // along the rows.
    const int i = z / bs, j = x / bh;
    if (i >= d || j >= d) return nullptr;
    return &cachedSplats[static_cast<size_t>(i) * static_cast<size_t>(d) + static_cast<size_t>(j)]
                .splat[static_cast<size_t>(x % bh)][static_cast<size_t>(z % bs)];
}

float PelmoDetailsAutoPainter::GetSplatValue(int x, int z, int alphaIndex) const {
    const auto* texel = CachedTexel(x, z);
    return texel && alphaIndex >= 0 && static_cast<size_t>(alphaIndex) < texel->size() ? (*texel)[static_cast<size_t>(alphaIndex)] : 0.0f;
}

void PelmoDetailsAutoPainter::SetSplatValue(int x, int z, int alphaIndex, float value) {
    // Shares the const lookup with the reader. The write changes the cached copy only, not the
    // terrain, and the next GatherData discards it.
    auto* texel = const_cast<std::vector<float>*>(CachedTexel(x, z));
    if (texel && alphaIndex >= 0 && static_cast<size_t>(alphaIndex) < texel->size()) (*texel)[static_cast<size_t>(alphaIndex)] = value;
}

float PelmoDetailsAutoPainter::SampleFromDivided(int alphaIndex, glm::vec2 pos) const {
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return 0.0f;
    // pos is (column, row) while GetSplatValue takes the row first, hence the swap.
    return GetSplatValue(static_cast<int>(std::floor(pos.y)), static_cast<int>(std::floor(pos.x)), alphaIndex);
}

float PelmoDetailsAutoPainter::SampleBilinearFromDivided(int alphaIndex, glm::vec2 pos) const {
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return 0.0f;
    float value = 0;
    if (alphaIndex >= 0)
        BilinearLayers(pos, alphaMapWidth, alphaMapHeight, static_cast<size_t>(alphaIndex), 1, [&](int r, int c) { return CachedTexel(r, c); },
                       [&](size_t, float v) { value = v; });
    return value;
}

const std::vector<float>* PelmoDetailsAutoPainter::AlphaMapTexel(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= m_AlphaMaps.size()) return nullptr;
    const auto& line = m_AlphaMaps[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < line.size() ? &line[static_cast<size_t>(column)] : nullptr;
}

float PelmoDetailsAutoPainter::SampleBilinear(int alphaIndex, glm::vec2 pos) const {
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return 0.0f;
    const int rows = static_cast<int>(m_AlphaMaps.size());
    const int columns = rows > 0 ? static_cast<int>(m_AlphaMaps[0].size()) : 0;
    float value = 0;
    if (alphaIndex >= 0)
        BilinearLayers(pos, columns, rows, static_cast<size_t>(alphaIndex), 1, [&](int r, int c) { return AlphaMapTexel(r, c); },
                       [&](size_t, float v) { value = v; });
    return value;
}

// --- Rules -----------------------------------------------------------------------------------

bool PelmoDetailsAutoPainter::IsSplatPaintable(float x, float z) const { return IsSplatPaintable(x, z, NoDetailLayers()); }

bool PelmoDetailsAutoPainter::IsSplatPaintable(float x, float z, const std::vector<int>& noDetailLayers) const {
    const glm::vec2 pos(x * static_cast<float>(alphaMapWidth), z * static_cast<float>(alphaMapHeight));
    for (const int k : noDetailLayers)
        if (SampleFromDivided(k, pos) > 0) return false;
    return true;
}

std::vector<int> PelmoDetailsAutoPainter::NoDetailLayers() const {
    std::vector<int> layers;
    const engine::Terrain* terrain = m_Terrain.get();
    const PelmoTerrainTool* tool = m_TerrainTool.get();
    const engine::TerrainData* data = terrain ? terrain->terrainData.get() : nullptr;
    if (!tool || !data) return layers;
    for (const auto& slot : tool->LayerSlots) {
        if (!slot.Layer || !slot.Layer->noDetailOnLayer) continue;
        const int k = PelmoTerrainTool::GetPelmoLayerIndex(*slot.Layer, *data);
        if (k >= 0) layers.push_back(k);  // -1: the layer is not on this terrain
    }
    return layers;
}

void PelmoDetailsAutoPainter::SampleTerrainData(float x, float y, TerrainSample& result, bool useDividedData) const {
    const engine::TerrainData& data = *m_Terrain->terrainData;
    const PelmoTerrainTool* tool = m_TerrainTool.get();  // looked up once: this runs per cell
    result.UV = {x, y};
    result.Height = data.GetInterpolatedHeight(x, y);
    result.Normal = data.GetInterpolatedNormal(x, y);
    result.SlopeAngle = std::acos(std::clamp(result.Normal.y, -1.0f, 1.0f)) * 57.29578f;

    const glm::vec2 pos(x * static_cast<float>(alphaMapWidth), y * static_cast<float>(alphaMapHeight));
    auto& weights = result.LayerWeights;
    float base = 0;
    std::fill(weights.begin(), weights.end(), 0.0f);
    auto keep = [&](size_t layer, float value) { (layer == 0 ? base : weights[layer - 1]) = value; };
    if (std::isfinite(pos.x) && std::isfinite(pos.y)) {
        if (useDividedData)
            BilinearLayers(pos, alphaMapWidth, alphaMapHeight, 0, weights.size() + 1, [&](int r, int c) { return CachedTexel(r, c); }, keep);
        else
            BilinearLayers(pos, m_AlphaMaps.empty() ? 0 : static_cast<int>(m_AlphaMaps[0].size()), static_cast<int>(m_AlphaMaps.size()),
                           0, weights.size() + 1, [&](int r, int c) { return AlphaMapTexel(r, c); }, keep);
    }
    float total = base, best = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        float w = weights[i];
        const auto* slot = tool ? tool->GetLayerSlot(static_cast<int>(i)) : nullptr;
        if (slot && slot->Layer) {
            const PelmoTerrainLayer& layer = *slot->Layer;
            const float automatic = layer.UseAuto ? layer.Angle.GetValue(result.SlopeAngle) * layer.Height.GetValue(result.Height) : 0.0f;
            total += w;
            w += base * automatic;
            best = std::max(best, w);
        }
        weights[i] = w;
    }
    if (!tool) return;
    float sum = 0;
    const size_t slots = std::min(weights.size(), tool->LayerSlots.size());
    for (size_t i = 0; i < slots; ++i) {
        const auto& layer = tool->LayerSlots[i].Layer;
        float& entry = weights[i];
        if (layer && layer->TextureBleed > 0) {
            const float t = Clamp01(best - layer->TextureBleed);
            entry = best - t > 0 ? Clamp01((entry - t) / (best - t)) : 0.0f;  // no layer has weight: nothing to bleed
        } else if (entry < best) {
            entry = 0;
        }
        sum += entry;
    }
    if (sum > 0)
        for (size_t i = 0; i < slots; ++i) weights[i] *= total / sum;
}

bool PelmoDetailsAutoPainter::LayerIsValid(const LayerDefinition& layer) const {
    // DetailIndex is an index into whichever list the type selects, so the bound differs by case.
    // Batched foliage is checked without needing the terrain.
    const int index = layer.PaintLayer.DetailIndex;
    if (index < 0) return false;
    if (layer.PaintLayer.Type == PelmoMultiPaintLayer::LayerType::BatchedFoliage) {
        const PelmoBatchedFoliage* batched = Batched.get();
        return batched && index < batched->TypeCount();
    }
    const engine::Terrain* terrain = m_Terrain.get();
    const engine::TerrainData* data = terrain ? terrain->terrainData.get() : nullptr;
    switch (layer.PaintLayer.Type) {
    case PelmoMultiPaintLayer::LayerType::BuiltInDetail: return data && index < data->detailLayerCount();
    case PelmoMultiPaintLayer::LayerType::BuiltInTree: return data && index < static_cast<int>(data->treePrototypes.size());
    case PelmoMultiPaintLayer::LayerType::BatchedFoliage: break;
    }
    return false;
}

int PelmoDetailsAutoPainter::PaintSample(int layerIndex, int ii, int jj, const TerrainSample& sample, float& sum) const {
    if (layerIndex < 0 || static_cast<size_t>(layerIndex) >= Layers.size()) return 0;
    const LayerDefinition& rule = Layers[static_cast<size_t>(layerIndex)];
    MaskSampler masks;
    return LayerIsValid(rule) ? PaintValidSample(rule, layerIndex, ii, jj, sample, masks, sum) : 0;
}

int PelmoDetailsAutoPainter::PaintValidSample(const LayerDefinition& rule, int layerIndex, int ii, int jj, const TerrainSample& sample,
                                              MaskSampler& masks, float& sum) const {
    float w = 0;
    const size_t n = std::min(rule.TextureLayerWeights.size(), sample.LayerWeights.size());
    for (size_t i = 0; i < n; ++i) w += rule.TextureLayerWeights[i] * sample.LayerWeights[i];
    w = Clamp01(w) * rule.SlopeCutoff.GetValue(sample.SlopeAngle);
    if (rule.MaskTexture) w *= masks.Sample(*rule.MaskTexture, sample.UV * rule.MaskTextureScale * SplatMaskScaleMultiplier, rule.MaskChannel);
    if (rule.RandomVariation > 0)
        w *= 1 + rule.RandomVariation * LatticeNoise(Wrapped(RandomSeed, int64_t{98} * layerIndex)).GetValue(ii, jj);
    const float d = rule.DodgeUpperLayers ? std::max(w - sum, 0.0f) : w;
    sum += d;
    if (d < rule.MinWeight) return 0;
    return ProbRound(d * rule.Density * GlobalDensityAdjust, LatticeNoise(Wrapped(RandomSeed, int64_t{324} * layerIndex)).GetValue01(ii, jj));
}

float PelmoDetailsAutoPainter::GetChannel(engine::Color color, TextureChannelType maskChannel) {
    switch (maskChannel) {
    case TextureChannelType::Red: return color.r;
    case TextureChannelType::Green: return color.g;
    case TextureChannelType::Blue: return color.b;
    case TextureChannelType::Alpha: return color.a;
    case TextureChannelType::Black: return 1 - (color.r + color.g + color.b);
    }
    // Reached only by a value that is not one of the enumerators.
    throw std::out_of_range("maskChannel");
}

int PelmoDetailsAutoPainter::ProbRound(float v, float rnd) {
    const float whole = std::floor(v);
    // The fraction acts as the chance of one more plant: 2.4 gives 3 when rnd is below 0.4 and
    // otherwise 2, so sparse densities are not lost to rounding.
    return static_cast<int>(whole) + (v - whole > rnd ? 1 : 0);
}

// --- Painting and clearing -------------------------------------------------------------------

void PelmoDetailsAutoPainter::PaintLaggFree(PatchRect rect) { AutoPaint(*this, rect, true).RunToEnd(); }

// Only creates the job and hands over its ownership; unlike PaintLaggFree it does not run it to
// the end.
std::unique_ptr<AutoPaint> PelmoDetailsAutoPainter::Paint(PatchRect rect) { return std::make_unique<AutoPaint>(*this, rect, false); }

// The index is that of a rule, but what goes is everything of the rule's target on the whole
// terrain, including what other rules or hand painting put there.
void PelmoDetailsAutoPainter::ClearLayer(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Layers.size()) {
        engine::Log::Warning("PELMO: ClearLayer: no rule " + std::to_string(index) + " (" + std::to_string(Layers.size()) + " rules)");
        return;
    }
    const LayerDefinition& rule = Layers[static_cast<size_t>(index)];
    if (!LayerIsValid(rule)) {  // an unchecked foliage index would clear the type of its low bits
        engine::Log::Warning("PELMO: ClearLayer: rule " + std::to_string(index) + " has no valid target");
        return;
    }
    engine::TerrainData& data = *m_Terrain->terrainData;
    const int target = rule.PaintLayer.DetailIndex;
    switch (rule.PaintLayer.Type) {
    case PelmoMultiPaintLayer::LayerType::BatchedFoliage:
        Batched->SetTypeDataRect(0, 0, target, PelmoMultiPaintLayer::Grid(static_cast<size_t>(data.detailHeight()),
                                                                          std::vector<int>(static_cast<size_t>(data.detailWidth()), 0)));
        // Must follow the write above, so the rebuild sees the emptied cells. The mask limits it
        // to this one type, and the rectangle is in terrain UV, covering all of it.
        Batched->UpdateTypesSync(PelmoBatchedFoliage_TypeDataHolder::TypeBit(target), {0, 0, 1, 1}, PatchType::DynamicPatch);
        break;
    case PelmoMultiPaintLayer::LayerType::BuiltInTree:
        // Trees are stored as one list for all prototypes, so the matching ones are filtered out
        // and the others remain.
        std::erase_if(data.treeInstances, [&](const engine::TreeInstance& tree) { return tree.prototypeIndex == target; });
        FlushTerrain();
        break;
    case PelmoMultiPaintLayer::LayerType::BuiltInDetail:
        data.SetDetailLayer(0, 0, data.detailWidth(), data.detailHeight(), target,
                            std::vector<int>(static_cast<size_t>(data.detailWidth()) * static_cast<size_t>(data.detailHeight()), 0));
        FlushTerrain();
        break;
    }
}

void PelmoDetailsAutoPainter::FlushTerrain() {
    // Without a terrain tool the flush is skipped, though the data has already been changed.
    if (m_TerrainTool) m_TerrainTool->FlushTerrain();
}

}  // namespace Korvane::Pelmo
