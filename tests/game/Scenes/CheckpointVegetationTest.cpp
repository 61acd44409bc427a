// The checkpoint's vegetation painted by the shipped rules over the ground's layers: nothing near
// the roads, one grass per patch elsewhere, trees only well away from the roads.
#include "game/Scenes/CheckpointVegetation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"

#include "engine/Scene/World.h"
#include "engine/Terrain/Terrain.h"
#include "game/Scenes/CheckpointTerrain.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoDetailsAutoPainter.h"

namespace {

using namespace Korvane::Pelmo;

// The fixture builds the ground afresh for each test inside a BuildScope and keeps its foliage
// component, whose data holder says which vegetation types each cell allows. The first test sweeps
// that grid and compares each cell with the road clearance at the same spot. The other two call
// CheckpointVegetation::Paint again under conditions where it has to return false. Cell
// coordinates are used twice, as a fraction of the ground for World and as an index into the
// holder, so both depend on Cells being the real detail width.
constexpr int Cells = 256;

// The shipped ground, built as in the scene load.
class CheckpointVegetationPaint : public testing::Test {
protected:
    CheckpointVegetationPaint() {
        {
            engine::World::BuildScope build;
            object = &CheckpointTerrain::Build(nullptr);
        }
        foliage = object->GetComponent<PelmoBatchedFoliage>();
    }
    // Maps 0..1 across the ground to world coordinates centred on the origin: u = 0.5 gives 0, u =
    // 0 gives minus half of Size.
    static glm::vec2 World(float u, float v) { return (glm::vec2(u, v) - 0.5f) * CheckpointTerrain::Size; }
    bool Allows(int x, int y, int type) const {
        return foliage->DataHolder->Allows(PelmoBatchedFoliage_TypeDataHolder::CellIndex(x, y, Cells), type);
    }

    engine::SceneObject* object = nullptr;
    PelmoBatchedFoliage* foliage = nullptr;
};

TEST_F(CheckpointVegetationPaint, KeepsTheRoadsBareAndTreesOffTheVerges) {
    // Stops the test at once on another resolution, since the sweep would then pair clearances
    // with the wrong cells.
    ASSERT_EQ(object->GetComponent<engine::Terrain>()->terrainData->detailWidth(), Cells);
    int grassCells = 0, openCells = 0, treeCells = 0, farCells = 0;
    for (int y = 0; y < Cells; ++y)
        for (int x = 0; x < Cells; ++x) {
            // The clearance is taken at the middle of the cell, so cell 0 is sampled at 0.5 / 256
            // of the side and not on the ground's edge.
            const float clearance = CheckpointTerrain::ClearanceAt(World((x + 0.5f) / Cells, (y + 0.5f) / Cells));
            const int grasses = Allows(x, y, 0) + Allows(x, y, 1) + Allows(x, y, 2);
            const bool tree = Allows(x, y, 3) || Allows(x, y, 4);
            // The continue keeps these cells out of openCells, so the bare roads do not lower the
            // grass share checked after the loop.
            if (clearance < 2) {
                ASSERT_EQ(grasses + tree, 0) << x << "," << y;
                continue;
            }
            ASSERT_LE(grasses, 2) << x << "," << y;  // one kind, two where patches meet
            // Within 2 of TreeClearance on either side, trees are neither forbidden nor counted,
            // which leaves room for the transition.
            if (clearance < CheckpointVegetation::TreeClearance - 2) {
                ASSERT_FALSE(tree) << x << "," << y;
            }
            ++openCells;
            grassCells += grasses > 0;
            if (clearance > CheckpointVegetation::TreeClearance + 2) {
                ++farCells;
                treeCells += tree;
            }
        }
    // More than 80% of the open cells need grass and more than 60% of the far ones a tree. The
    // comparisons are strict, so a sweep that found no such cells fails too (0 > 0).
    EXPECT_GT(grassCells, openCells * 8 / 10);
    EXPECT_GT(treeCells, farCells * 6 / 10);
    // The shares above lump the types together and would not show that one of them is missing, so
    // each type needs cells of its own.
    for (int kind = 0; kind < 5; ++kind) {
        int cells = 0;
        for (int y = 0; y < Cells; ++y)
            for (int x = 0; x < Cells; ++x) cells += Allows(x, y, kind);
        EXPECT_GT(cells, 100) << foliage->GetTypeName(kind);
    }
    const auto* painter = object->GetComponent<PelmoDetailsAutoPainter>();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->Layers.size(), 5u);
}

TEST_F(CheckpointVegetationPaint, WithoutTheTerrainToolTheGroundStaysBare) {
    auto& bare = engine::SceneObject::Create("Bare");
    // The terrain data is shared with the built ground, so the refusal cannot come from a missing
    // terrain.
    bare.AddComponent<engine::Terrain>().terrainData = object->GetComponent<engine::Terrain>()->terrainData;
    EXPECT_FALSE(CheckpointVegetation::Paint(bare));
}

TEST_F(CheckpointVegetationPaint, ABrokenPainterFileIsNamedAndLeavesTheGroundBare) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("vegetation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "vegetation.json") << "{\"seed\": \"x\", \"rules\": []}";
    engine::Application::SetContentPath(dir.string());
    std::vector<std::string> errors;
    auto sub = engine::Log::OnMessage().Subscribe([&](engine::LogType t, const std::string& line) {
        if (t == engine::LogType::Error) errors.push_back(line);
    });
    EXPECT_FALSE(CheckpointVegetation::Paint(*object));
    // The content path is static state, so it is changed before the assertions: a failing ASSERT
    // returns at once and would leave it on the deleted folder.
    engine::Application::SetContentPath("");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("vegetation.json: seed"), std::string::npos) << errors[0];
}

}  // namespace
