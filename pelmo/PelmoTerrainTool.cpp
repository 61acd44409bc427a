#include "pelmo/PelmoTerrainTool.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Render/Material.h"
#include "engine/Render/Shader.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Terrain/Terrain.h"
#include "engine/Terrain/TerrainData.h"

namespace Korvane::Pelmo {

namespace {

// The tool's shared textures live in the engine context, so a fresh context starts without them.
struct TerrainToolState {
    std::shared_ptr<engine::Texture2D> grayTexture;
    std::shared_ptr<engine::Texture2D> whiteTexture;
};

TerrainToolState& State() { return engine::Context::Current().Get<TerrainToolState>(); }

// Made on first use and written back through the reference, so later calls in the same context
// return the same object.
std::shared_ptr<engine::Texture2D> WhiteTexture() {
    auto& white = State().whiteTexture;
    if (!white) white = std::make_shared<engine::Texture2D>(1, 1, engine::Color::White());
    return white;
}

// Compares the squared distance with 1e-10, so colours count as equal when they lie less than
// 0.00001 apart: a single channel off by 0.000005 gives 2.5e-11 and passes.
bool Near(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

bool Near(glm::vec2 a, glm::vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

// Textures match only when they are the same object and the two scalars must be exactly equal;
// colour, offset and size go through Near and tolerate rounding.
bool SameLayer(const engine::TerrainLayer& a, const engine::TerrainLayer& b) {
    return a.metallic == b.metallic && a.normalMapTexture == b.normalMapTexture && a.smoothness == b.smoothness &&
           Near(a.specular, b.specular) && a.diffuseTexture == b.diffuseTexture && Near(a.tileOffset, b.tileOffset) &&
           Near(a.tileSize, b.tileSize);
}

// Has static storage because CurrentMetaData and CurrentShader hand out references into it.
const PelmoTerrainTool::ShaderTypeMetaData NoShader{};

}  // namespace

// Rows must stay in the order of the ShaderType values, since CurrentMetaData uses the value as
// the index. MaxLayers caps the slots that get a terrain layer, and HasAdditiveLayers decides
// whether layers beyond the slots are kept.
const std::array<PelmoTerrainTool::ShaderTypeMetaData, 3> PelmoTerrainTool::MetaData{{
    {engine::ShaderName::TerrainL3Additive,
     "Supports 3 Pelmo layers with auto-paint. Does not support tesselation, but works on DX9-level hardware. "
     "Supports additive layers (no auto-paint and no heightmask-based mixing).",
     3, true, false},
    {engine::ShaderName::TerrainL3Displacement,
     "Supports 3 Pelmo layers with auto-paint, heightmask-based mixing and hardware tesselation. Requires "
     "DX11-level hardware.",
     3, false, true},
    {engine::ShaderName::TerrainL6Displacement,
     "Supports 6 Pelmo layers with auto-paint, heightmask-based mixing and hardware tesselation. Requires "
     "DX11-level hardware.",
     6, false, true},
}};

PelmoTerrainTool::LayerSlot::LayerSlot(std::shared_ptr<engine::TerrainLayer> layer)
    : Layer(std::make_shared<PelmoTerrainLayer>(std::move(layer))) {}

// --- Queries ---------------------------------------------------------------------------------

const PelmoTerrainTool::LayerSlot* PelmoTerrainTool::GetLayerSlot(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= LayerSlots.size()) return nullptr;
    return &LayerSlots[static_cast<size_t>(index)];
}

int PelmoTerrainTool::GetPelmoLayerIndex(const PelmoTerrainLayer& layer, const engine::TerrainData& data) {
    // Null entries are skipped. The comparison is by object, so two textures with equal pixels are
    // still different, and with duplicates the lowest index wins.
    for (size_t i = 0; i < data.terrainLayers.size(); ++i) {
        const auto& terrainLayer = data.terrainLayers[i];
        if (terrainLayer && terrainLayer->diffuseTexture == layer.ColorTexture) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<engine::Texture2D> PelmoTerrainTool::GetGrayTexture() {
    auto& gray = State().grayTexture;
    if (!gray) gray = std::make_shared<engine::Texture2D>(1, 1, engine::Color{0.5f, 0.5f, 0.5f, 1});
    return gray;
}

engine::Terrain* PelmoTerrainTool::Terrain() {
    // Looks the component up again whenever the reference is empty, so callers need no earlier
    // Start but must handle null.
    if (!m_Terrain) m_Terrain = GetComponent<engine::Terrain>();
    return m_Terrain.get();
}

const PelmoTerrainTool::ShaderTypeMetaData& PelmoTerrainTool::CurrentMetaData() const {
    // A negative value becomes a huge size_t in the cast, so the single comparison below catches
    // values on both sides of the table.
    const auto index = static_cast<size_t>(Shader);
    return index < MetaData.size() ? MetaData[index] : NoShader;
}

// --- Lifecycle ---------------------------------------------------------------------------------

void PelmoTerrainTool::Start() {
    // The lookup has to come first: ApplyMaterialProperties returns without applying anything when
    // it finds m_Terrain unset.
    m_Terrain = GetComponent<engine::Terrain>();
    ApplyMaterialProperties();
}

void PelmoTerrainTool::OnValidate() {
    engine::Terrain* terrain = Terrain();
    if (!terrain || !terrain->terrainData) {
        engine::Log::Error("PelmoTerrainTool must be attached to valid terrain object");
        return;
    }
    EnsureMaterialInstance();
    EnsureLayerCount();
}

// --- Material ----------------------------------------------------------------------------------

bool PelmoTerrainTool::EnsureMaterialInstance() {
    const std::string& name = CurrentShader();
    // An instance that already uses the selected shader is kept, together with the properties set
    // on it.
    if (m_MaterialInstance && m_MaterialInstance->shader == name) return true;
    // Looked up before the old instance goes, so a missing shader leaves the ground as it was.
    if (!engine::ShaderName::IsKnown(name)) {
        engine::Log::Error("Shader " + name + " not found");
        return false;
    }
    m_MaterialInstance = std::make_shared<engine::Material>(name);
    m_MaterialInstance->name = name;
    // Used without a null check, so callers must have made sure of the terrain first, as
    // OnValidate and ApplyMaterialProperties do.
    engine::Terrain* terrain = Terrain();
    terrain->customMaterial = true;
    terrain->materialTemplate = m_MaterialInstance;
    return true;
}

void PelmoTerrainTool::ApplyMaterialProperties() {
    if (!m_Terrain) {
        m_Terrain = GetComponent<engine::Terrain>();
        return;
    }
    engine::TerrainData* data = m_Terrain->terrainData.get();
    if (!data) return;
    // The result is kept instead of returning at once, so the layer list is rebuilt even when the
    // shader is missing; only the property writes are skipped.
    const bool haveShader = EnsureMaterialInstance();
    EnsureLayerCount();
    if (!haveShader || !m_MaterialInstance) return;

    engine::Material& material = *m_MaterialInstance;
    // Read after EnsureLayerCount, which may have changed the number of layers. The count includes
    // the automatic layer 0.
    const int layerCount = static_cast<int>(data->terrainLayers.size());
    const auto control = data->GetAlphamapTexture(0);
    material.SetTexture("_Control", control);
    // One control texture carries four layers in its channels, so the second is needed from the
    // fifth layer on: with layers 0 to 4 the count is 5 and 5 - 1 >= 4 holds.
    if (layerCount - 1 >= 4) {
        material.SetTexture("_Control2", data->GetAlphamapTexture(1));
    } else {
        material.SetTexture("_Control2", ControlFill(control ? control->Width() : 1));
    }
    for (int i = 0; i < layerCount; ++i) {
        const int n = i + 1;
        if (static_cast<size_t>(i) < LayerSlots.size()) {
            ApplySlot(i, n, layerCount);
        } else {
            // Layers without a slot are emptied so that textures from an earlier, longer slot list
            // do not linger. With three slots and four terrain layers, n = 1 to 3 are applied and
            // n = 4 is cleared.
            ClearLayer(n, true);
        }
    }
    material.SetTexture("_AddLayers", ColorPaintTexture);
    material.SetFloat("_AutoDebug", AutoDebugMode ? 1.0f : 0.0f);
    material.SetTexture("_Noise", ColorOverlay);
    material.SetFloat("_TessDistanceMin", Displacement.RangeMin);
    material.SetFloat("_TessDistanceMax", Displacement.RangeMax);
    material.SetFloat("_TessAmount", Displacement.Tesselation);
    material.SetFloat("_DispPower", Displacement.FalloffPower);
    material.SetFloat("_DispScale", Displacement.GlobalScale);
    FlushTerrain();
}

std::shared_ptr<engine::Texture2D> PelmoTerrainTool::ControlFill(int size) {
    // The fill is kept between calls and rebuilt only when the control texture's width changes; a
    // width of zero is raised to 1.
    size = std::max(size, 1);
    if (!m_ControlFill || m_ControlFill->Width() != size)
        m_ControlFill = std::make_shared<engine::Texture2D>(size, size, engine::Color{0, 0, 0, 1});
    return m_ControlFill;
}

void PelmoTerrainTool::ApplySlot(int slotIndex, int n, int layerCount) {
    // Layer n must exist in the terrain. Five slots on a three-layer displacement shader give four
    // terrain layers, so the slot with index 3 arrives as n = 4 and is turned away here.
    if (n >= layerCount) {
        engine::Log::Warning("Cannot apply layer " + std::to_string(n) + ": only " + std::to_string(layerCount) +
                             " layers in terrain");
        return;
    }
    const LayerSlot* slot = GetLayerSlot(slotIndex);
    if (!slot || !slot->Layer) return;
    const PelmoTerrainLayer& layer = *slot->Layer;
    engine::Material& material = *m_MaterialInstance;
    const std::string index = std::to_string(n);
    const std::string p = "_L" + index;
    // Triplanar tiling is divided by the terrain height: a Scale of 15 on a terrain 600 high
    // becomes 0.025 before GlobalScale. Otherwise the divisor is 1.
    const float h = layer.UseTriplanarProjection && m_Terrain->terrainData ? m_Terrain->terrainData->size.y : 1.0f;
    material.SetTexture("_Splat" + index, layer.ColorTexture);
    material.SetTexture("_Normal" + index, layer.NormalsTexture);
    material.SetTexture("_SMO" + index, layer.SMOTexture);
    material.SetFloat(p + "Scale", layer.Scale / h * GlobalScale);
    material.SetFloat(p + "ScaleFar", layer.ScaleFar / h * GlobalScale);
    material.SetFloat(p + "ScaleMixStart", layer.ScaleMixStart);
    material.SetFloat(p + "ScaleMixEnd", layer.ScaleMixEnd);
    if (layer.UseAuto) {
        material.SetFloat(p + "AngleMin", layer.Angle.From);
        material.SetFloat(p + "AngleMax", layer.Angle.To);
        // The floor keeps the smoothing above zero: a setting of 0 is sent as 0.1, the same value
        // ClearLayer writes.
        material.SetFloat(p + "AngleSmooth", std::max(layer.Angle.Smoothing, 0.1f));
        material.SetFloat(p + "HeightMin", layer.Height.From);
        material.SetFloat(p + "HeightMax", layer.Height.To);
        material.SetFloat(p + "HeightSmooth", std::max(layer.Height.Smoothing, 0.1f));
    } else {
        // Overwrites the slope and height windows, which would otherwise keep the values from when
        // the layer was automatic. The textures set above stay.
        ClearLayer(n, false);
    }
    material.SetFloat(p + "MixAmount", std::max(layer.TextureBleed, 0.001f));
    const bool displacement = Shader != ShaderType::AdditiveWith3AutoLayers;
    // The additive shader gets a fixed 1 here, so DisplacementScale takes effect only with the two
    // displacement shaders.
    material.SetFloat(p + "HeightmaskScale", displacement ? layer.DisplacementScale : 1.0f);
    material.SetFloat(p + "Roughness", layer.Roughness);
    material.SetColor(p + "Specular", layer.Specular);
    material.SetFloat(p + "TriPlanar", layer.UseTriplanarProjection ? 1.0f : 0.0f);
    material.SetFloat(p + "NoiseScale", OverlayScaleMultiplier * layer.OverlayScale / 100.0f);
    material.SetFloat(p + "NoiseAmount", layer.OverlayStrength);
}

void PelmoTerrainTool::ClearLayer(int n, bool withTextures) {
    // Needs an existing material instance. Both windows shrink to the single value -1.
    engine::Material& material = *m_MaterialInstance;
    const std::string index = std::to_string(n);
    const std::string p = "_L" + index;
    material.SetFloat(p + "AngleMin", -1);
    material.SetFloat(p + "AngleMax", -1);
    material.SetFloat(p + "AngleSmooth", 0.1f);
    material.SetFloat(p + "HeightMin", -1);
    material.SetFloat(p + "HeightMax", -1);
    material.SetFloat(p + "HeightSmooth", 0.1f);
    // ApplySlot passes false because it has just set the textures and writes MixAmount itself
    // afterwards.
    if (!withTextures) return;
    material.SetFloat(p + "MixAmount", 0.001f);
    material.SetTexture("_Splat" + index, nullptr);
    material.SetTexture("_Normal" + index, nullptr);
    material.SetTexture("_SMO" + index, nullptr);
}

// --- Layers ------------------------------------------------------------------------------------

void PelmoTerrainTool::EnsureLayerCount() {
    IconAuto = WhiteTexture();
    AutoLayer = CreateTerrainLayerInstance(WhiteTexture());
    AutoLayer->name = "Auto";
    engine::Terrain* terrain = Terrain();
    if (!terrain || !terrain->terrainData) return;
    engine::TerrainData& data = *terrain->terrainData;
    const auto& meta = CurrentMetaData();
    const int slots = static_cast<int>(LayerSlots.size());
    const int count = std::min(slots, meta.MaxLayers);
    const auto& current = data.terrainLayers;
    if (current.empty()) {
        // A bare terrain gets the auto layer first; the slots join at the next rebuild.
        data.SetTerrainLayers({AutoLayer});
        FlushTerrain();
        return;
    }
    int n = count + 1;
    if (meta.HasAdditiveLayers) n = std::max(n, static_cast<int>(current.size()));
    std::vector<std::shared_ptr<engine::TerrainLayer>> list(static_cast<size_t>(n));
    list[0] = AutoLayer;
    for (int i = 0; i <= n - 2; ++i) {
        std::shared_ptr<engine::TerrainLayer> entry;
        if (i < slots) {
            const auto& layer = LayerSlots[static_cast<size_t>(i)].Layer;
            if (layer) entry = layer->terrainLayer;
        } else if (static_cast<size_t>(i) + 1 < current.size()) {
            entry = current[static_cast<size_t>(i) + 1];  // additive layers painted by hand beyond the slots
        }
        list[static_cast<size_t>(i) + 1] = std::move(entry);
    }
    oldtl = list;
    data.SetTerrainLayers(std::move(list));
    FlushTerrain();
}

void PelmoTerrainTool::FlushTerrain() {
    if (auto* terrain = Terrain()) terrain->Flush();
}

engine::Routine PelmoTerrainTool::FlushTerrainNextFrame() {
    co_await engine::NextFrame{};
    // The terrain is looked up again after the wait, so one that is absent by then is simply
    // skipped.
    FlushTerrain();
}

// --- Shader globals ----------------------------------------------------------------------------

void PelmoTerrainTool::SetGrassShaderPropertiesGlobal() {
    // Without a painted texture the shaders get the shared mid-gray one. Without a terrain the
    // size sent below is zero.
    engine::Shader::SetGlobalTexture("_Pelmo_ColoringLayer", ColorPaintTexture ? ColorPaintTexture : GetGrayTexture());
    const glm::vec3 position = transform().position();
    engine::Shader::SetGlobalVector("_Pelmo_TerrainWorldPosition", glm::vec4(position, 0));
    engine::Terrain* terrain = Terrain();
    const glm::vec3 size = terrain && terrain->terrainData ? terrain->terrainData->size : glm::vec3(0);
    engine::Shader::SetGlobalVector("_Pelmo_TerrainSize", glm::vec4(size, 0));
}

// --- Editor operations -------------------------------------------------------------------------

bool PelmoTerrainTool::TerrainLayersEquals(const std::vector<std::shared_ptr<engine::TerrainLayer>>& arrOne,
                                           const std::vector<std::shared_ptr<engine::TerrainLayer>>& arrTwo) {
    // Order counts: layers are compared position by position, and two null entries at the same
    // position are equal.
    if (arrOne.size() != arrTwo.size()) return false;
    for (size_t i = 0; i < arrOne.size(); ++i) {
        const auto& a = arrOne[i];
        const auto& b = arrTwo[i];
        if (!a && !b) continue;
        if (!a || !b) return false;
        if (!SameLayer(*a, *b)) return false;
    }
    return true;
}

std::shared_ptr<engine::TerrainLayer> PelmoTerrainTool::CreateTerrainLayerInstance(std::shared_ptr<engine::Texture2D> texture) {
    auto layer = std::make_shared<engine::TerrainLayer>();
    layer->diffuseTexture = std::move(texture);
    return layer;
}

std::shared_ptr<PelmoTerrainLayer> PelmoTerrainTool::CreatePelmoTerrainLayerInstance(std::shared_ptr<engine::Texture2D> texture) {
    // The settings take their ColorTexture from the new layer's diffuse texture, so both hold the
    // same object, which is what GetPelmoLayerIndex compares.
    return std::make_shared<PelmoTerrainLayer>(CreateTerrainLayerInstance(std::move(texture)));
}

void PelmoTerrainTool::ShowProgressBar(const std::string& /*title*/, const std::string& /*info*/, float /*progress*/) {}
void PelmoTerrainTool::HideProgressBar() {}

}  // namespace Korvane::Pelmo
