#include "game/Scenes/CheckpointVegetation.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <memory>
#include <vector>

#include <glm/common.hpp>

#include "engine/Core/Log.h"
#include "engine/Render/Texture2D.h"
#include "engine/Json/Json.h"
#include "engine/Platform/Application.h"
#include "engine/Terrain/Terrain.h"
#include "game/Scenes/CheckpointPaintRules.h"
#include "game/Scenes/CheckpointTerrain.h"
#include "pelmo/LatticeNoise.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoDetailsAutoPainter.h"
#include "pelmo/PelmoTerrainTool.h"

using Korvane::Pelmo::PelmoDetailsAutoPainter;

namespace {

constexpr int Texels = CheckpointVegetation::MaskResolution;

glm::vec2 WorldAt(float u, float v) { return (glm::vec2(u, v) - 0.5f) * CheckpointTerrain::Size; }

// Which grass grows where: lattice values 9 m apart, blended smoothly, in [0, 1].
float GrassKind(const Korvane::Pelmo::LatticeNoise& noise, glm::vec2 world) {
    // Floor keeps negative coordinates right: world x = -4.5 gives p = -0.5, cell -1 and t = 0.5,
    // midway between lattice values -1 and 0.
    const glm::vec2 p = world / 9.0f, cell = glm::floor(p), t = glm::smoothstep(glm::vec2(0), glm::vec2(1), p - cell);
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    return glm::mix(glm::mix(noise.GetValue01(x, y), noise.GetValue01(x + 1, y), t.x),
                    glm::mix(noise.GetValue01(x, y + 1), noise.GetValue01(x + 1, y + 1), t.x), t.y);
}

struct Masks {
    std::shared_ptr<engine::Texture2D> grassKinds = std::make_shared<engine::Texture2D>(Texels, Texels, engine::Color::Clear());
    std::shared_ptr<engine::Texture2D> treeGround = std::make_shared<engine::Texture2D>(Texels, Texels, engine::Color::Clear());
};

// The road clearance at the centre of each cell of a Texels x Texels grid over the ground, row by row.
std::vector<float> Clearances() {
    std::vector<float> clearance(static_cast<size_t>(Texels) * Texels);
    for (int y = 0; y < Texels; ++y)
        for (int x = 0; x < Texels; ++x)
            clearance[static_cast<size_t>(y) * Texels + static_cast<size_t>(x)] =
                CheckpointTerrain::ClearanceAt(WorldAt((static_cast<float>(x) + 0.5f) / Texels, (static_cast<float>(y) + 0.5f) / Texels));
    return clearance;
}

// Texture rows run top to bottom while v runs up: row Texels - 1 - y holds v at y.
Masks MakeMasks(int seed, const std::vector<float>& clearance) {
    Masks masks;
    const Korvane::Pelmo::LatticeNoise noise(seed);
    for (int y = 0; y < Texels; ++y)
        for (int x = 0; x < Texels; ++x) {
            const glm::vec2 world = WorldAt((static_cast<float>(x) + 0.5f) / Texels, (static_cast<float>(y) + 0.5f) / Texels);
            const float kind = GrassKind(noise, world);
            const bool trees = clearance[static_cast<size_t>(y) * Texels + static_cast<size_t>(x)] > CheckpointVegetation::TreeClearance;
            const int row = Texels - 1 - y;
            masks.grassKinds->SetPixel(x, row, {kind < 0.42f ? 1.0f : 0.0f, kind >= 0.42f && kind < 0.62f ? 1.0f : 0.0f, kind >= 0.62f ? 1.0f : 0.0f, 1});
            masks.treeGround->SetPixel(x, row, {trees ? 1.0f : 0.0f, trees && kind > 0.45f ? 1.0f : 0.0f, 0, 1});
        }
    return masks;
}

}  // namespace

bool CheckpointVegetation::Paint(engine::SceneObject& terrainObject) {
    const std::string& folder = engine::Application::contentPath();
    const std::string path = (folder.empty() ? std::string(CHECKPOINT_CONTENT_DIR) : folder) + "/" + CheckpointPaintRules::File;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    CheckpointPaintRules rules;
    engine::JsonProblems problems;
    std::string error;
    // An unreadable file stops the test before parsing. A lenient parse can succeed and still list
    // problems, so these count as failure too and half-read rules are never painted.
    if (!in || !engine::DeserializeLenient(text.str(), rules, problems, &error) || !problems.empty()) {
        if (!in) error = "cannot read";
        for (const auto& p : problems) error += (error.empty() ? "" : "; ") + p.path + ": " + p.message;
        engine::Log::Error("TERRAIN: " + path + ": " + error + "; the ground stays bare");
        return false;
    }
    return Paint(terrainObject, rules);
}

bool CheckpointVegetation::Paint(engine::SceneObject& terrainObject, const CheckpointPaintRules& rules) {
    auto* terrain = terrainObject.GetComponent<engine::Terrain>();
    if (!terrain || !terrain->terrainData || !terrainObject.GetComponent<Korvane::Pelmo::PelmoTerrainTool>()) {
        engine::Log::Error("TERRAIN: the vegetation needs the terrain and its terrain tool; the ground stays bare");
        return false;
    }
    const engine::TerrainData& data = *terrain->terrainData;
    auto& painter = terrainObject.AddComponent<PelmoDetailsAutoPainter>();
    painter.RandomSeed = rules.seed;
    painter.GlobalDensityAdjust = rules.densityAdjust;
    painter.splatMapUpdateDivider = rules.splatMapUpdateDivider;
    painter.SplatMaskScaleMultiplier = 1;
    const std::vector<float> clearance = Clearances();
    const Masks masks = MakeMasks(rules.seed, clearance);
    for (const auto& r : rules.rules) {
        painter.Layers.push_back(r.rule);
        if (r.mask == "GrassKinds") painter.Layers.back().MaskTexture = masks.grassKinds;
        if (r.mask == "TreeGround") painter.Layers.back().MaskTexture = masks.treeGround;
    }
    painter.UpdateMapsLaggFree();
    if (!painter.DataHolder) return false;
    const int w = data.detailWidth(), h = data.detailHeight();
    const bool sameGrid = w == Texels && h == Texels;  // then the masks' clearance serves the cells too
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const glm::vec2 world = WorldAt((static_cast<float>(x) + 0.5f) / static_cast<float>(w), (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            const float d = sameGrid ? clearance[static_cast<size_t>(y) * Texels + static_cast<size_t>(x)] : CheckpointTerrain::ClearanceAt(world);
            painter.DataHolder->Data[Korvane::Pelmo::PelmoDetailsAutoPainter_LayerDataHolder::CellIndex(x, y, h)] = d < rules.verge ? 1 : 0;
        }
    painter.PaintLaggFree({0, 0, 1, 1});
    for (auto& rule : painter.Layers) rule.MaskTexture.reset();  // the masks served the bake only
    return true;
}
