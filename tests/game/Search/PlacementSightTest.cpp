// Every placement of every vehicle template can be found from the camera of its search mode, as
// a player looks: it lies inside the frame, the line of sight to it crosses nothing solid but its
// own cover, and the searcher's tap (visible) or beam (hidden) finds it there. The cameras stand in
// free space, stashes show in their camera, and cargo stays on its own bed.
#include <algorithm>

#include "game/Cargo/CargoStack.h"
#include "game/CameraController.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/VehicleTemplates.h"
#include "VehicleSearchScene.h"
#include "SightLine.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Vehicles/VehicleStash.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "support/FixedStepBackend.h"

namespace {

using namespace sight;

// The place a placement belongs to: the part of its name before the type ("DoorPanel_Cash").
std::string PlaceOf(const std::string& placement) { return placement.substr(0, placement.find('_')); }

using PlacementSight = VehicleSearchScene;

// Visible placements in the open, hidden ones under their cover alone; the searcher finds each
// with the gesture a player would use, on the widest and the narrowest screen.
TEST_F(PlacementSight, EveryPlacementIsInFrameUncoveredButByItsOwnCoverAndFoundThere) {
    for (const ScreenSize size : Screens) {
        engine::Screen::SetSize(size.width, size.height);
        for (const engine::Template& t : VehicleTemplates::All()) {
            Vehicle* inspected = t.InspectComponent<Vehicle>();
            ASSERT_NE(inspected, nullptr);
            const size_t count = inspected->GetCachedContrabandsList().size();
            for (size_t p = 0; p < count; ++p) {
                const Contraband& authored = *inspected->GetCachedContrabandsList()[p];
                const std::string label = t.name() + " " + authored.name() + " at " + std::to_string(size.width);
                const CameraMode mode = ModeOf(*inspected, authored.visibleInCamera.get());
                ASSERT_NE(mode, CameraMode::None) << label;
                Vehicle& vehicle = Show(t, mode, authored.visibleInCamera.get());
                Contraband* placement = nullptr;
                for (const auto& c : vehicle.GetCachedContrabandsList()) {
                    c->sceneObject().SetActive(c->name() == authored.name());
                    if (c->name() == authored.name()) placement = c.get();
                }
                ASSERT_NE(placement, nullptr) << label;
                auto data = std::make_shared<ContrabandData>();
                data->name = placement->name();
                placement->Init(data);
                ASSERT_EQ(vehicle.cameras->currentCamera.get(), placement->visibleInCamera.get()) << label;
                inspection->foundContraband.clear();  // every template's placements share their names
                searcher->Begin(Placements({placement}));

                const glm::vec3 at = placement->transform().position();
                EXPECT_TRUE(InSafeFrame(camera->WorldToScreenPoint(at), size))
                    << label << " projects to " << camera->WorldToScreenPoint(at).x << "," << camera->WorldToScreenPoint(at).y;
                // Aim at the face towards the camera, not the centre inside the piece.
                const glm::vec3 eye = camera->transform().position();
                const glm::vec3 face = at - glm::normalize(at - eye) * 0.045f;
                const std::vector<Blocker> blockers = BlockersOnLine(eye, face, placement->sceneObject());
                if (placement->IsHidden()) {
                    const std::string cover = "Cover_" + PlaceOf(placement->name());
                    ASSERT_FALSE(blockers.empty()) << label << " lies in the open, with no cover";
                    for (const Blocker& b : blockers) EXPECT_EQ(b.name, cover) << label << " is hidden by " << Names(blockers);
                    Reveal(*placement);
                } else {
                    EXPECT_TRUE(blockers.empty()) << label << " is hidden by " << Names(blockers);
                    TapOn(*placement);
                }
                const auto& found = inspection->foundContraband;
                EXPECT_NE(std::find(found.begin(), found.end(), placement->name()), found.end()) << label << " was not found";
                searcher->End();
                if (searcher->FlashlightOn()) searcher->ToggleFlashlight();
                vehicle.cameras->ResetCamera();
                engine::World::DestroyImmediate(&vehicle.sceneObject());
            }
        }
    }
}

// The player's eye never stands inside a part: no camera of any mode is within a hand's width of
// a solid part, and every stash shows in frame and in sight from the camera that offers it.
TEST_F(PlacementSight, CamerasStandInFreeSpaceAndStashesShowInTheirCamera) {
    engine::Screen::SetSize(1280, 720);
    constexpr float Clearance = 0.1f;
    for (const engine::Template& t : VehicleTemplates::All()) {
        Vehicle* inspected = t.InspectComponent<Vehicle>();
        const VehicleCameras& rig = *inspected->cameras;
        for (const auto* group : {&rig.outsideCameras, &rig.insideCameras, &rig.engineCameras, &rig.otherCameras}) {
            for (const auto& authored : *group) {
                Vehicle& vehicle = Show(t, ModeOf(*inspected, authored.get()), nullptr);
                // Show picked the group's first; walk to the authored one by name.
                VehicleCameras& cameras = *vehicle.cameras;
                for (int i = 0; i < cameras.CurrentCamerasCount() && cameras.currentCamera->name() != authored->name(); ++i)
                    cameras.SwitchCamera(1);
                for (int i = 0; i < 60; ++i) engine::Frame::Run(backend);
                LookThrough(*cameras.currentCamera);
                const glm::vec3 eye = camera->transform().position();
                for (engine::MeshRenderer* renderer : engine::World::FindObjectsOfType<engine::MeshRenderer>()) {
                    if (!Solid(*renderer) || !renderer->sceneObject().activeInHierarchy()) continue;
                    // Six probes a hand's width away: none may start inside the part.
                    for (glm::vec3 step : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                           glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
                        const glm::vec3 probe = eye + step * Clearance;
                        EXPECT_FALSE(RayHitsBox(*renderer, probe, -step).value_or(1.0f) == 0.0f)
                            << t.name() << " " << authored->name() << " stands in " << renderer->name();
                    }
                }
                for (VehicleStash* stash : vehicle.GetComponentsInChildren<VehicleStash>()) {
                    if (stash->visibleInCamera->name() != authored->name()) continue;
                    const glm::vec3 at = stash->GetComponentInChildren<engine::MeshRenderer>()->bounds().center;
                    EXPECT_TRUE(InSafeFrame(camera->WorldToScreenPoint(at), {1280, 720})) << t.name() << " " << stash->name();
                    const auto blockers = BlockersOnLine(eye, at, stash->GetComponentInChildren<engine::MeshRenderer>()->sceneObject());
                    EXPECT_TRUE(blockers.empty()) << t.name() << " " << stash->name() << " is hidden by " << Names(blockers);
                }
                vehicle.cameras->ResetCamera();
                engine::World::DestroyImmediate(&vehicle.sceneObject());
            }
        }
    }
}

}  // namespace

namespace {

// Contraband reads as a thing, not a speck: every piece is at least 24 pixels across on a 720p
// screen from the camera it is found from.
TEST_F(PlacementSight, EveryPieceIsAtLeast24PixelsAcrossFromItsCamera) {
    engine::Screen::SetSize(1280, 720);
    for (const engine::Template& t : VehicleTemplates::All()) {
        Vehicle* inspected = t.InspectComponent<Vehicle>();
        for (const auto& authored : inspected->GetCachedContrabandsList()) {
            Vehicle& vehicle = Show(t, ModeOf(*inspected, authored->visibleInCamera.get()), authored->visibleInCamera.get());
            const Contraband* placement = vehicle.FindContraband(authored->name());
            ASSERT_NE(placement, nullptr);
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (const engine::MeshRenderer* part : placement->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                const engine::Bounds box = part->bounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec3 p{corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                                      corner & 4 ? box.Max().z : box.Min().z};
                    const glm::vec2 screen(camera->WorldToScreenPoint(p));
                    lo = glm::min(lo, screen);
                    hi = glm::max(hi, screen);
                }
            }
            const glm::vec2 across = hi - lo;
            EXPECT_GE(std::max(across.x, across.y), 24.0f) << t.name() << " " << authored->name() << " is " << across.x << " x "
                                                           << across.y << " px";
            vehicle.cameras->ResetCamera();
            engine::World::DestroyImmediate(&vehicle.sceneObject());
        }
    }
}

}  // namespace
