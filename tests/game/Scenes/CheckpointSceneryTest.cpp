// The scenery around the checkpoint stands clear of the roads the queue drives, and its many
// small parts cost few draw calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Scenes/CheckpointScenery.h"
#include "game/Scenes/CheckpointWorld.h"
#include "engine/Render/Material.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Splines/SplineContainer.h"

using namespace engine;

namespace {

class Scenery : public testing::Test {
protected:
    void SetUp() override {
        CheckpointScenery::Build(site);
        parts = CheckpointWorld::Build(&site);
    }
    SceneObject& site = SceneObject::Create("Checkpoint");
    CheckpointWorld::Parts parts;
};

}  // namespace

TEST_F(Scenery, StreetFurnitureStandsClearOfEveryRoad) {
    constexpr float clearance = 1.5f;  // half the widest vehicle and a little more
    constexpr float roofs = 3.2f;      // above every vehicle, a lamp's arm may reach over the road
    std::vector<glm::vec2> road;
    for (size_t r = 0; r < parts.roads->SplineCount(); ++r)
        for (int i = 0; i <= 200; ++i) {
            const glm::vec3 p = parts.roads->EvaluatePosition(r, static_cast<float>(i) / 200.0f);
            road.emplace_back(p.x, p.z);
        }
    for (const char* name : {"Fences", "Lamps", "Cones", "SignFaces", "SignMarks", "Booth"}) {
        SCOPED_TRACE(name);
        const SceneObject* object = site.FindChild(name);
        ASSERT_NE(object, nullptr);
        for (const MeshFilter* filter : object->GetComponentsInChildren<MeshFilter>()) {
            const glm::mat4 world = filter->transform().localToWorldMatrix();
            for (const glm::vec3& local : filter->mesh->Vertices()) {
                const glm::vec3 p = world * glm::vec4(local, 1.0f);
                if (p.y > roofs) continue;
                for (const glm::vec2& onRoad : road)
                    if (glm::length(glm::vec2(p.x, p.z) - onRoad) < clearance) {
                        ADD_FAILURE() << "a part at " << p.x << ", " << p.y << ", " << p.z << " stands on a road";
                        return;
                    }
            }
        }
    }
}

TEST_F(Scenery, ManySmallPartsAreMergedAndTheGroundIsGrass) {
    // One renderer per kind of part: fences, lamps, cones and signs do not grow the draw calls.
    int renderers = 0;
    for (size_t i = 0; i < site.childCount(); ++i)
        if (const SceneObject* child = site.GetChild(i); child->name() != "CheckpointWorld")
            renderers += static_cast<int>(child->GetComponentsInChildren<MeshRenderer>().size());
    EXPECT_LE(renderers, 16);
    const auto ground = CheckpointScenery::GroundMaterial();
    ASSERT_NE(ground->mainTexture(), nullptr);
    EXPECT_EQ(site.FindChild("Ground"), nullptr) << "the terrain is the ground; a flat box would cut through its hills";
}

TEST_F(Scenery, SlabsLyingOnTheGroundCastNoShadowButTakeOne) {
    struct Case {
        const char* name;
        bool casts;
    };
    const Case cases[] = {{"Road", false}, {"TurnRoad", false}, {"Apron", false}, {"Floor", false},
                          {"BoothBody", true}, {"BoothRoof", true}, {"Fences", true}};
    const auto renderers = site.GetComponentsInChildren<MeshRenderer>();
    for (const Case& c : cases) {
        const auto found = std::find_if(renderers.begin(), renderers.end(),
                                        [&](const auto& r) { return r->sceneObject().name() == c.name; });
        ASSERT_NE(found, renderers.end()) << c.name;
        const auto& renderer = *found;
        EXPECT_EQ(renderer->shadowCastingMode != ShadowCastingMode::Off, c.casts) << c.name;
        EXPECT_TRUE(renderer->receiveShadows) << c.name;
    }
}
