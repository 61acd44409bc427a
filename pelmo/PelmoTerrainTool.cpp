#include "pelmo/PelmoTerrainTool.h"

#include "engine/Core/Context.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Terrain/Terrain.h"
#include "engine/Terrain/TerrainData.h"

namespace Korvane::Pelmo {

namespace {

// The tool's shared textures live in the engine context, so a fresh context starts without them.
struct TerrainToolState {
    std::shared_ptr<engine::Texture2D> grayTexture;
};

}  // namespace

const PelmoTerrainTool::LayerSlot* PelmoTerrainTool::GetLayerSlot(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= LayerSlots.size()) return nullptr;
    return &LayerSlots[static_cast<size_t>(index)];
}

int PelmoTerrainTool::GetPelmoLayerIndex(const PelmoTerrainLayer& layer, const engine::TerrainData& data) {
    for (size_t i = 0; i < data.terrainLayers.size(); ++i) {
        const auto& terrainLayer = data.terrainLayers[i];
        if (terrainLayer && terrainLayer->diffuseTexture == layer.ColorTexture) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<engine::Texture2D> PelmoTerrainTool::GetGrayTexture() {
    auto& state = engine::Context::Current().Get<TerrainToolState>();
    if (!state.grayTexture) state.grayTexture = std::make_shared<engine::Texture2D>(1, 1, engine::Color{0.5f, 0.5f, 0.5f, 1});
    return state.grayTexture;
}

engine::Terrain* PelmoTerrainTool::Terrain() {
    if (!m_Terrain) m_Terrain = GetComponent<engine::Terrain>();
    return m_Terrain.get();
}

void PelmoTerrainTool::FlushTerrain() {
    if (auto* terrain = Terrain()) terrain->Flush();
}

}  // namespace Korvane::Pelmo
