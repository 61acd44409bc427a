// The checkpoint's ground: flat where vehicles drive, rolling around, and foliage kept off the
// roads once it has streamed in around the camera.
#include "game/Scenes/CheckpointTerrain.h"
#include "game/Scenes/BaseBuildings.h"

#include <gtest/gtest.h>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Terrain/Terrain.h"
#include "pelmo/PelmoBatchedFoliage.h"
#include "pelmo/PelmoBatchedFoliage_PatchesHolder.h"

namespace {

using Korvane::Pelmo::PelmoBatchedFoliage;

TEST(CheckpointTerrain, IsFlatUnderTheRoadsAndTheYardAndRollsAwayFromThem) {
    for (glm::vec2 p : {glm::vec2{0, -60}, {0, 0}, {0, 70}, {-8, -50}, {-6, 12}, {14, 0}, {6.5f, 1.5f}, {2.5f, 30}}) {
        EXPECT_EQ(CheckpointTerrain::ClearanceAt(p), 0.0f) << p.x << "," << p.y;
        EXPECT_EQ(CheckpointTerrain::GroundHeightAt(p), 0.0f) << p.x << "," << p.y;
    }
    float highest = 0;
    for (float x = -110; x <= 110; x += 5)
        for (float z = -110; z <= 110; z += 5) highest = std::max(highest, CheckpointTerrain::GroundHeightAt({x, z}));
    EXPECT_GT(highest, 3.0f);
    EXPECT_LE(highest, CheckpointTerrain::HillHeight);
}

// The base's buildings and cameras stand on level, bare ground, so no hill or tree hides them.
TEST(CheckpointTerrain, IsFlatAndBareOverTheWholeBase) {
    for (float x = BaseBuildings::AreaMin.x; x <= BaseBuildings::AreaMax.x; x += 2)
        for (float z = BaseBuildings::AreaMin.y; z <= BaseBuildings::AreaMax.y; z += 2) {
            EXPECT_EQ(CheckpointTerrain::ClearanceAt({x, z}), 0.0f) << x << "," << z;
            EXPECT_EQ(CheckpointTerrain::GroundHeightAt({x, z}), 0.0f) << x << "," << z;
        }
}

class CheckpointFoliage : public testing::Test {
protected:
    void SetUp() override {
        backend.Init();
        camera.AddComponent<engine::Camera>();
        {
            engine::World::BuildScope build;  // as in the scene load: nothing wakes until it ends
            ground = &CheckpointTerrain::Build(nullptr);
        }
        foliage = ground->GetComponent<PelmoBatchedFoliage>();
    }
    // World positions of every merged foliage vertex of a type.
    std::vector<glm::vec3> Placed(int type) const {
        std::vector<glm::vec3> out;
        const auto* holder = foliage->Types[static_cast<size_t>(type)].PatchesHolder.get();
        if (!holder) return out;
        for (const auto& patch : holder->PatchObjects) {
            if (!patch) continue;
            const auto* filter = patch->GetComponent<engine::MeshFilter>();
            if (!filter->mesh) continue;  // still being built
            const glm::mat4 m = patch->transform().localToWorldMatrix();
            for (const glm::vec3& v : filter->mesh->Vertices()) out.push_back(glm::vec3(m * glm::vec4(v, 1)));
        }
        return out;
    }

    engine::HeadlessBackend backend;
    engine::SceneObject& camera = engine::SceneObject::Create("Main Camera");
    engine::SceneObject* ground = nullptr;
    PelmoBatchedFoliage* foliage = nullptr;
};

TEST_F(CheckpointFoliage, HasTheAutoAndThreeGroundLayersThreeGrassesAndTwoTreesAndDrawsTheGround) {
    const auto& data = *ground->GetComponent<engine::Terrain>()->terrainData;
    EXPECT_EQ(data.terrainLayers.size(), 4u);
    ASSERT_EQ(foliage->Types.size(), 5u);
    EXPECT_GE(ground->GetComponent<engine::Terrain>()->ChunkCount(), 1u);
}

TEST_F(CheckpointFoliage, GrowsAroundTheCameraAndNeverOnTheRoads) {
    for (glm::vec3 at : {glm::vec3{0, 3, -30}, glm::vec3{-8, 3, -80}, glm::vec3{10, 3, 40}}) {
        camera.transform().SetPosition(at);
        for (int i = 0; i < 120; ++i) engine::Frame::Run(backend);
    }
    size_t total = 0;
    for (int type = 0; type < 5; ++type) {
        const auto placed = Placed(type);
        EXPECT_FALSE(placed.empty()) << foliage->GetTypeName(type);
        total += placed.size();
        for (const glm::vec3& v : placed) {
            // A blade leans at most its own height off its cell; a crown reaches two metres out.
            const float reach = type >= 3 ? 3.5f : 1.5f;
            ASSERT_GT(CheckpointTerrain::ClearanceAt({v.x, v.z}) + reach, 1.9f) << foliage->GetTypeName(type) << " at " << v.x << "," << v.z;
        }
    }
    EXPECT_GT(total, 10000u);
}

}  // namespace
