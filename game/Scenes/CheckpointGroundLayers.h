#pragma once
// CheckpointGroundLayers: the checkpoint ground's three painted materials and the terrain tool
// that draws them. Grass covers the gentle ground and rock the steep slopes, both placed by the
// slope window from the auto layer's weight; dirt is painted on the verges. Terrain layer 0 is
// the tool's auto layer, slot i is terrain layer i + 1.
#include <memory>
#include <vector>

namespace engine {
class SceneObject;
class TerrainLayer;
}  // namespace engine

namespace Korvane::Pelmo {
class PelmoTerrainLayer;
class PelmoTerrainTool;
}  // namespace Korvane::Pelmo

class CheckpointGroundLayers {
public:
    enum Slot { Grass, Dirt, Rock };
    static constexpr int AutoLayer = 0;
    static constexpr int TerrainLayerOf(Slot slot) { return slot + 1; }

    // The layer settings, made once per context, so the terrain and the tool share them.
    static const std::vector<std::shared_ptr<Korvane::Pelmo::PelmoTerrainLayer>>& Layers();
    // The terrain's list: a stand-in for the auto layer, then the slots' layers.
    static std::vector<std::shared_ptr<engine::TerrainLayer>> TerrainLayers();
    // Adds the tool (three-layer shader, the three slots) to the terrain's object.
    static Korvane::Pelmo::PelmoTerrainTool& AddTool(engine::SceneObject& terrainObject);
};
