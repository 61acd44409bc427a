// The authored driver models photograph well: every model with every hair, beard and pair of
// glasses shows its face and the chosen pieces inside the portrait, lit from the front by the
// portrait lamp, and the pieces a traveller lacks are not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "game/NPCObject.h"
#include "game/PassportPhotoMaker.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/DriverTemplates.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Scene3D/SceneRenderer.h"

using namespace engine;

namespace {

const ScenePass* PortraitPass(const NPCObject& npc) {
    for (const ScenePass& pass : SceneRenderer::Frame().passes)
        if (pass.camera.target == npc.photoMaker->texture) return &pass;
    return nullptr;
}

bool Drawn(const ScenePass& pass, const MeshRenderer& r) {
    const glm::mat4 model = r.transform().localToWorldMatrix();
    for (const MeshDraw& d : pass.meshes)
        if (d.model == model && d.material == r.material()) return true;
    return false;
}

// Every part under root is drawn in the portrait and lies inside its frame.
void ExpectInPortrait(const ScenePass& pass, const Camera& camera, const SceneObject& root) {
    const auto parts = root.GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(parts.empty()) << root.name();
    for (const MeshRenderer* r : parts) {
        EXPECT_TRUE(Drawn(pass, *r)) << root.name() << "/" << r->name();
        for (const glm::vec3& corner : {r->bounds().Min(), r->bounds().Max(), r->bounds().center}) {
            const glm::vec3 p = camera.WorldToScreenPoint(corner);
            EXPECT_TRUE(p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= PassportPhotoMaker::Width &&
                        p.y <= PassportPhotoMaker::Height)
                << root.name() << "/" << r->name() << " at " << p.x << "," << p.y;
        }
    }
}

class DriverPortrait : public testing::Test {
protected:
    void SetUp() override {
        CheckpointWorld::NameLayers();
        backend.RecordFrames(true);
    }
    HeadlessBackend backend;
};

}  // namespace

TEST_F(DriverPortrait, EveryModelShowsItsFaceAndTheChosenPiecesLitFromTheFront) {
    const auto hairs = DriverTemplates::Hairs().size();
    const auto beards = DriverTemplates::Beards().size();
    const auto glasses = DriverTemplates::Glasses().size();
    for (const Template& model : DriverTemplates::Models()) {
        // Each piece once, and one traveller with none of them (index = list length).
        for (size_t i = 0; i <= std::max({hairs, beards, glasses}); ++i) {
            SCOPED_TRACE(model.name() + " pieces " + std::to_string(i));
            NPCData data;
            data.hairIndex = static_cast<int>(std::min(i, hairs));
            data.beardIndex = static_cast<int>(std::min(i, beards));
            data.glassesIndex = static_cast<int>(std::min(i, glasses));
            auto* npc = Instantiate<NPCObject>(model);
            npc->Init(data);
            const ScenePass* pass = nullptr;
            for (int frame = 0; frame < 3 && !pass; ++frame) {
                Frame::Run(backend);
                pass = PortraitPass(*npc);
            }
            ASSERT_NE(pass, nullptr);
            const Camera& camera = *npc->photoMaker->photoCamera;
            SceneObject* head = npc->sceneObject().FindChild("Head");
            SceneObject* face = head ? head->FindChild("Face") : nullptr;
            ASSERT_NE(face, nullptr);
            ExpectInPortrait(*pass, camera, *face);
            // The face fills a good part of the picture and the lamp shines onto it.
            const glm::vec3 top = camera.WorldToScreenPoint(face->GetComponent<MeshRenderer>()->bounds().Max());
            const glm::vec3 bottom = camera.WorldToScreenPoint(face->GetComponent<MeshRenderer>()->bounds().Min());
            EXPECT_GT(std::abs(top.y - bottom.y), PassportPhotoMaker::Height * 0.35f);
            EXPECT_LT(glm::dot(pass->sun.direction, face->transform().forward()), -0.9f);

            for (const auto& [holder, list] : {std::pair{npc->hairHolder.get(), hairs}, std::pair{npc->beardHolder.get(), beards},
                                               std::pair{npc->glassesHolder.get(), glasses}}) {
                ASSERT_EQ(holder->sceneObject().childCount(), i < list ? 1u : 0u) << holder->sceneObject().name();
                if (i < list) ExpectInPortrait(*pass, camera, *holder->sceneObject().GetChild(0));
            }
            World::DestroyImmediate(&npc->sceneObject());
        }
    }
}
