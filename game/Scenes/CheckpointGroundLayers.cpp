#include "game/Scenes/CheckpointGroundLayers.h"

#include "engine/Core/Context.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Terrain/TerrainData.h"
#include "game/Scenes/Textures/SceneTextures.h"
#include "pelmo/PelmoTerrainLayer.h"
#include "pelmo/PelmoTerrainTool.h"

using Korvane::Pelmo::PelmoTerrainLayer;
using Korvane::Pelmo::PelmoTerrainTool;

namespace {

struct GroundLayersState {
    std::vector<std::shared_ptr<PelmoTerrainLayer>> layers;
};

// Tiling counts repeats across the 240 m terrain: a 4 m tile near by, 16 m far off, changing
// in a short band so that most of the ground needs one fetch per layer.
std::shared_ptr<PelmoTerrainLayer> Layer(const char* name, SurfaceTexture surface, engine::Color color) {
    auto terrainLayer = std::make_shared<engine::TerrainLayer>();
    terrainLayer->name = name;
    // The layers only read the shared texture.
    terrainLayer->diffuseTexture = std::const_pointer_cast<engine::Texture2D>(SceneTextures::Get(surface));
    terrainLayer->color = color;
    auto layer = std::make_shared<PelmoTerrainLayer>(terrainLayer);
    layer->Name = name;
    layer->Scale = 60;
    layer->ScaleFar = 15;
    layer->ScaleMixStart = 25;
    layer->ScaleMixEnd = 40;
    return layer;
}

std::vector<std::shared_ptr<PelmoTerrainLayer>> MakeLayers() {
    auto grass = Layer("Grass", SurfaceTexture::Grass, {0.36f, 0.52f, 0.22f, 1});
    grass->Angle = {-30, 20, 6};  // fades out between 14 and 20 degrees
    auto dirt = Layer("Dirt", SurfaceTexture::Dirt, {0.52f, 0.44f, 0.32f, 1});
    dirt->UseAuto = false;  // painted on the verges only
    dirt->Scale = 80;
    auto rock = Layer("Rock", SurfaceTexture::Rock, {0.5f, 0.5f, 0.47f, 1});
    rock->Angle = {14, 120, 6};  // and rock takes over
    rock->Scale = 40;
    rock->ScaleFar = 10;
    return {grass, dirt, rock};
}

}  // namespace

const std::vector<std::shared_ptr<PelmoTerrainLayer>>& CheckpointGroundLayers::Layers() {
    auto& state = engine::Context::Current().Get<GroundLayersState>();
    if (state.layers.empty()) state.layers = MakeLayers();
    return state.layers;
}

std::vector<std::shared_ptr<engine::TerrainLayer>> CheckpointGroundLayers::TerrainLayers() {
    auto standIn = std::make_shared<engine::TerrainLayer>();
    standIn->name = "Auto";
    standIn->color = Layers()[Grass]->terrainLayer->color;  // the plain drawing shows the auto ground as grass
    std::vector<std::shared_ptr<engine::TerrainLayer>> list{standIn};
    for (const auto& layer : Layers()) list.push_back(layer->terrainLayer);
    return list;
}

PelmoTerrainTool& CheckpointGroundLayers::AddTool(engine::SceneObject& terrainObject) {
    auto& tool = terrainObject.AddComponent<PelmoTerrainTool>();
    tool.Shader = PelmoTerrainTool::ShaderType::AdditiveWith3AutoLayers;
    for (const auto& layer : Layers()) tool.LayerSlots.emplace_back(layer);
    return tool;
}
