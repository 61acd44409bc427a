// Every vehicle template's plates show their number outside the plate, reading left to right
// for someone standing in front of the plate.
#include <gtest/gtest.h>

#include <string>

#include "game/Scenes/VehicleTemplates.h"
#include "game/Vehicles/LicencePlate.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Vehicles/VehicleCameras.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

using namespace engine;

TEST(VehiclePlates, TheNumberFacesOutAndReadsLeftToRight) {
    Screen::SetSize(800, 600);
    auto& eye = SceneObject::Create("Eye").AddComponent<Camera>();
    for (const Template& t : VehicleTemplates::All()) {
        SceneObject& clone = Instantiate(t);
        auto* vehicle = clone.GetComponent<Vehicle>();
        ASSERT_EQ(vehicle->plates.size(), 2u);
        for (const auto& plate : vehicle->plates) {
            SCOPED_TRACE(t.name() + " " + plate->name());
            ASSERT_TRUE(plate->textRenderer);
            const Transform& quad = plate->textRenderer->transform();
            const auto& mesh = *plate->textRenderer->GetComponent<MeshFilter>()->mesh;
            ASSERT_EQ(mesh.UVs(0).size(), mesh.VertexCount());
            // Outside is away from the vehicle's centre along its length.
            const float outward = plate->transform().localPosition.z > 0 ? 1.0f : -1.0f;
            const glm::vec3 out = clone.transform().forward() * outward;
            eye.transform().SetPosition(quad.position() + out * 1.5f);
            eye.transform().LookAt(quad.position());
            // u grows to the right on screen, v upwards, and the quad is nearer than the plate.
            glm::vec3 uStart{0}, uEnd{0}, vStart{0}, vEnd{0};
            for (size_t i = 0; i < mesh.VertexCount(); ++i) {
                const glm::vec3 p = eye.WorldToScreenPoint(quad.TransformPoint(mesh.Vertices()[i]));
                const glm::vec2 uv = mesh.UVs(0)[i];
                (uv.x < 0.5f ? uStart : uEnd) += p;
                (uv.y < 0.5f ? vStart : vEnd) += p;
            }
            EXPECT_GT(uEnd.x, uStart.x + 50.0f);
            EXPECT_GT(vEnd.y, vStart.y + 10.0f);
            for (const auto* part : {plate->frameRenderer.get(), plate->backgroundRenderer.get()}) {
                const glm::vec3 face = part->bounds().center + out * glm::dot(part->bounds().extents, glm::abs(out));
                EXPECT_GT(glm::dot(quad.position() - face, out), 0.0f) << part->name();
            }
        }
        World::DestroyImmediate(&clone);
    }
}

// From every camera of the search that shows a plate's face, the number reads the right way
// round: left to right and upright on the screen.
TEST(VehiclePlates, EveryCameraThatShowsAPlateReadsItUpright) {
    Screen::SetSize(1280, 720);
    auto& eye = SceneObject::Create("Eye").AddComponent<Camera>();
    for (const Template& t : VehicleTemplates::All()) {
        SceneObject& clone = Instantiate(t);
        const VehicleCameras& rig = *clone.GetComponent<Vehicle>()->cameras;
        for (const auto* group : {&rig.outsideCameras, &rig.insideCameras, &rig.engineCameras, &rig.otherCameras}) {
            for (const auto& camera : *group) {
                const CameraPose pose = camera->State();
                eye.transform().SetPosition(pose.position);
                eye.transform().SetRotation(pose.rotation);
                for (const auto& plate : clone.GetComponent<Vehicle>()->plates) {
                    const Transform& quad = plate->textRenderer->transform();
                    const glm::vec3 centre = eye.WorldToScreenPoint(quad.position());
                    const bool inFrame = centre.z > 0 && centre.x > 0 && centre.x < 1280 && centre.y > 0 && centre.y < 720;
                    const float outward = plate->transform().localPosition.z > 0 ? 1.0f : -1.0f;
                    const glm::vec3 out = clone.transform().forward() * outward;
                    if (!inFrame || glm::dot(pose.position - quad.position(), out) <= 0.0f) continue;  // unseen, or its back
                    // The quad's own right (u) and up (v) on screen, from its centre.
                    const auto& mesh = *plate->textRenderer->GetComponent<MeshFilter>()->mesh;
                    glm::vec3 uStart{0}, uEnd{0}, vStart{0}, vEnd{0};
                    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
                        const glm::vec3 p = eye.WorldToScreenPoint(quad.TransformPoint(mesh.Vertices()[i]));
                        const glm::vec2 uv = mesh.UVs(0)[i];
                        (uv.x < 0.5f ? uStart : uEnd) += p;
                        (uv.y < 0.5f ? vStart : vEnd) += p;
                    }
                    EXPECT_GT(uEnd.x, uStart.x) << t.name() << " " << camera->name() << " " << plate->name() << " reads mirrored";
                    EXPECT_GT(vEnd.y, vStart.y) << t.name() << " " << camera->name() << " " << plate->name() << " reads upside down";
                }
            }
        }
        World::DestroyImmediate(&clone);
    }
}
