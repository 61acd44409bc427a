#pragma once
// AuthorScene: one terrain object built from a terrain file and a painter file (terrain, terrain
// tool, batched foliage and auto-painter), the operations the tool runs on it, and the painted
// result written back into the terrain file's record.
#include <memory>
#include <string>
#include <vector>

#include "PainterFile.h"
#include "TerrainFile.h"
#include "engine/Scene/Ref.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoDetailsAutoPainter.h"
#include "pelmo/PelmoTerrainTool.h"

class AuthorScene {
public:
    AuthorScene(const TerrainFile& terrain, const PainterFile& painter);

    // Each returns an error message, or empty when it ran.
    std::string Paint(Korvane::Pelmo::PatchRect rect);
    std::string ClearLayer(int index);
    std::string ClearSplatFoliage(int slot);

    void WriteBack(TerrainFile& file) const;

private:
    std::vector<std::shared_ptr<engine::Texture2D>> m_Textures;  // by texture name, shared
    engine::Ref<engine::Terrain> m_Terrain;
    engine::Ref<Korvane::Pelmo::PelmoTerrainTool> m_Tool;
    engine::Ref<Korvane::Pelmo::PelmoBatchedFoliage> m_Foliage;
    engine::Ref<Korvane::Pelmo::PelmoDetailsAutoPainter> m_Painter;
};
