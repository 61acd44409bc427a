#pragma once
// CheckpointScenery: what stands around the checkpoint's working parts: the ground, the roads and
// the turning apron, the booth, fences, lamp posts, cones and the stop sign. Static parts that
// share a material are merged into one mesh, so the many small ones cost a draw call per kind.
#include <memory>

#include "engine/Render/Material.h"
#include "engine/Scene/SceneObject.h"

class CheckpointScenery {
public:
    static void Build(engine::SceneObject& site);
    // The grass the ground is drawn with, for whatever ground mesh the scene uses.
    static std::shared_ptr<engine::Material> GroundMaterial();
    static constexpr float GroundTile = 6.0f;  // metres per repeat of the grass texture

private:
    static void BuildRoads(engine::SceneObject& site);
    static void BuildBooth(engine::SceneObject& site);
    static void BuildStreetFurniture(engine::SceneObject& site);
};
