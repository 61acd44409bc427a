// The terrain property copier: the colouring texture, position and size of the terrain it
// belongs to land in its renderer's block, and a missing piece leaves the renderer alone.
#include <gtest/gtest.h>

#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/Terrain.h"
#include "engine/Terrain/TerrainData.h"
#include "pelmo/PelmoCopyTerrainMaterialProps.h"
#include "pelmo/PelmoTerrainTool.h"

using Korvane::Pelmo::PelmoCopyTerrainMaterialProps;
using Korvane::Pelmo::PelmoTerrainTool;

namespace {

// A terrain with a grass object that carries the copier. The three flags each leave out one piece:
// the tool on the terrain, the terrain as the parent of the grass, or the renderer on the grass.
// Pointers to parts left out stay null, so a test has to check them before use.
struct CopierScene {
    CopierScene(bool withTool, bool underTerrain, bool withRenderer) {
        terrainObject.transform().SetPosition({-120, 2, -60});
        auto& terrain = terrainObject.AddComponent<engine::Terrain>();
        terrain.terrainData = std::make_shared<engine::TerrainData>();
        terrain.terrainData->size = {240, 12, 120};
        if (withTool) tool = &terrainObject.AddComponent<PelmoTerrainTool>();
        // A null parent puts the grass outside the terrain's hierarchy, while the terrain and its
        // tool still exist in the world.
        grass = &engine::SceneObject::Create("Grass", underTerrain ? &terrainObject : nullptr);
        if (withRenderer) renderer = &grass->AddComponent<engine::MeshRenderer>();
        grass->AddComponent<PelmoCopyTerrainMaterialProps>();
    }
    // Kept apart from the constructor so that a test can set the painted texture or an earlier
    // property block before the copier starts.
    void Start() { engine::World::RunPendingStarts(); }

    // Default member initializers run before the constructor body, so the terrain object already
    // exists when the body moves it and adds components.
    engine::SceneObject& terrainObject = engine::SceneObject::Create("Terrain");
    PelmoTerrainTool* tool = nullptr;
    engine::SceneObject* grass = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST(CopyTerrainMaterialProps, CopiesTheColouringPositionAndSizeIntoTheRenderersBlock) {
    CopierScene s(true, true, true);
    auto coloring = std::make_shared<engine::Texture2D>(4, 4);
    s.tool->ColorPaintTexture = coloring;
    s.renderer->SetPropertyBlock(std::make_shared<engine::MaterialPropertyBlock>());  // replaced
    s.Start();
    const auto& block = s.renderer->propertyBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetTexture(PelmoCopyTerrainMaterialProps::ColoringLayerName), coloring);
    // Position and size are three-component values stored as vectors of four, with w filled by 0.
    EXPECT_EQ(block->GetVector(PelmoCopyTerrainMaterialProps::TerrainWorldPositionName), glm::vec4(-120, 2, -60, 0));
    EXPECT_EQ(block->GetVector(PelmoCopyTerrainMaterialProps::TerrainSizeName), glm::vec4(240, 12, 120, 0));
}

TEST(CopyTerrainMaterialProps, WithoutAColouringTextureTheGreyOneIsUsed) {
    CopierScene s(true, true, true);
    s.Start();
    auto texture = std::dynamic_pointer_cast<const engine::Texture2D>(
        s.renderer->propertyBlock()->GetTexture(PelmoCopyTerrainMaterialProps::ColoringLayerName));
    ASSERT_NE(texture, nullptr);
    // Comparing shared pointers compares addresses: the copier must hand over the very texture
    // that GetGrayTexture returns, not an equal copy.
    EXPECT_EQ(texture, PelmoTerrainTool::GetGrayTexture());
    const engine::Color grey = texture->GetPixel(0, 0);
    // The tolerance leaves room for channels kept in eight bits, where the nearest values to 0.5
    // are 127/255, about 0.498, and 128/255, about 0.502.
    EXPECT_NEAR(grey.r, 0.5f, 0.01f);
    EXPECT_NEAR(grey.g, 0.5f, 0.01f);
    EXPECT_NEAR(grey.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(grey.a, 1);
}

TEST(CopyTerrainMaterialProps, AMissingPieceChangesNothing) {
    struct Case {
        const char* what;
        bool tool, underTerrain, renderer;
    };
    // Each row takes away exactly one piece and keeps the other two, so a failure points at the
    // check for that piece.
    const Case cases[] = {
        {"outside any terrain", true, false, true},
        {"under a terrain without the tool", false, true, true},
        {"on an object without renderer", true, true, false},
    };
    for (const Case& c : cases) {
        CopierScene s(c.tool, c.underTerrain, c.renderer);
        // Without its own renderer the copier must not reach the terrain's or anyone else's.
        auto& neighbour = engine::SceneObject::Create("Neighbour", &s.terrainObject).AddComponent<engine::MeshRenderer>();
        s.Start();
        if (s.renderer) {
            EXPECT_FALSE(s.renderer->HasPropertyBlock()) << c.what;
        }
        EXPECT_FALSE(neighbour.HasPropertyBlock()) << c.what;
        // The next case creates its own terrain, grass and neighbour, so the world is emptied
        // first. The references held by s and neighbour must not be used after this call.
        engine::World::Clear();
    }
}

}  // namespace
