/*
 * Gives one renderer its terrain's colouring, position and size through a property block, which
 * leaves the shared material untouched. It runs once, in Start, and does nothing if the terrain,
 * its data, the tool or the renderer is missing.
 */
#include "pelmo/PelmoCopyTerrainMaterialProps.h"

#include <memory>

#include "engine/Render/MaterialPropertyBlock.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/Terrain.h"
#include "engine/Terrain/TerrainData.h"
#include "pelmo/PelmoTerrainTool.h"

namespace Korvane::Pelmo {

void PelmoCopyTerrainMaterialProps::Start() {
    auto* terrain = GetComponentInParent<engine::Terrain>(true);
    auto* tool = GetComponentInParent<PelmoTerrainTool>(true);
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!terrain || !tool || !renderer || !terrain->terrainData) return;

    auto block = std::make_shared<engine::MaterialPropertyBlock>();
    // A terrain without a painted colour texture gets the tool's grey one, so the slot is filled
    // either way.
    std::shared_ptr<engine::Texture2D> coloring = tool->ColorPaintTexture ? tool->ColorPaintTexture : PelmoTerrainTool::GetGrayTexture();
    block->SetTexture(ColoringLayerName, std::move(coloring));
    block->SetVector(TerrainWorldPositionName, glm::vec4(terrain->transform().position(), 0.0f));
    block->SetVector(TerrainSizeName, glm::vec4(terrain->terrainData->size, 0.0f));
    renderer->SetPropertyBlock(std::move(block));
}

}  // namespace Korvane::Pelmo
