#pragma once
// CheckpointGrass: the checkpoint's grass looks: the grass-wind material the tufts share, the
// quality levels that set how far and how thick the grass grows, and the wind that sways it.
// Grass sits on its own object layer, so the main camera culls it at the level's distance.
#include <memory>
#include <vector>

#include "engine/Render/Material.h"
#include "engine/Scene/SceneObject.h"
#include "pelmo/PelmoQualitySettings.h"

class CheckpointGrass {
public:
    static constexpr int GrassLayer = 10;  // named "Grass"
    static constexpr float FadeStart = 24;  // authored fade, rescaled to each level's distance
    static constexpr float FadeEnd = 40;

    static std::shared_ptr<engine::Material> Material();  // one per call: the types share it
    // Low, medium and high for the engine's three levels; high keeps the full looks.
    static std::vector<Korvane::Pelmo::PelmoQualitySettings::QualityLevelData> Levels();
    // The quality settings (with the debug panel in development builds) and the wind.
    static void Build(engine::SceneObject* parent);
};
