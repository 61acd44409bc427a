// The beam finds what it lights. A player does not aim at a point: he switches the flashlight on
// and sweeps it across the view in rows. For every vehicle template and every hidden placement,
// such a sweep from the camera of the placement's mode, with that mode's beam, reveals it; a
// sweep from any camera touches no placement bound to another; and the spot's bright core at a
// placement's distance is about as wide as the probe that searches there.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/UI/Search/SearchTemplates.h"
#include "VehicleSearchScene.h"

namespace {

constexpr int Width = 1280, Height = 720;
constexpr float RowGap = 150.0f;    // pixels between the rows of a sweep
constexpr float SweepStep = 6.0f;   // pixels the finger moves a frame: 360 px/s, an unhurried search
constexpr float CoreShare = 0.8f;   // the renderer lights the inner 80 % of the cone fully

CameraBeam BeamOf(CameraMode mode) {
    for (const CameraBeam& beam : SearchTemplates::CameraBeams())
        if (beam.mode == mode) return beam;
    return {};
}

class BeamSweep : public VehicleSearchScene {
protected:
    void SetUp() override {
        VehicleSearchScene::SetUp();
        engine::Screen::SetSize(Width, Height);
    }

    // Rows across the whole view, top to bottom, back and forth; stops once `done` says so.
    // Returns the number of frames swept.
    template <typename Done>
    int Sweep(Done done) const {
        int frames = 0;
        bool rightwards = true;
        for (float y = RowGap * 0.4f; y < Height; y += RowGap, rightwards = !rightwards) {
            const float from = rightwards ? 0.0f : Width, step = rightwards ? SweepStep : -SweepStep;
            for (float x = from; x >= 0.0f && x <= Width; x += step, ++frames) {
                engine::Time::BeginFrame(Frame60);
                Send(x == from ? InputEventType::PointerDown : InputEventType::Drag, {x, y});
                if (done()) return frames;
            }
        }
        return frames;
    }

    // Placements of the clone with their own records; only `keep` (all when null) stay active.
    static std::vector<Contraband*> Arm(Vehicle& vehicle, const std::string* keep) {
        std::vector<Contraband*> armed;
        for (const auto& c : vehicle.GetCachedContrabandsList()) {
            const bool active = !keep || c->name() == *keep;
            c->sceneObject().SetActive(active);
            auto data = std::make_shared<ContrabandData>();
            data->name = c->name();
            c->Init(data);
            if (active) armed.push_back(c.get());
        }
        return armed;
    }

    void StartSearch(CameraMode mode, const std::vector<Contraband*>& placements) {
        searcher->Begin(placements);
        const CameraBeam beam = BeamOf(mode);
        searcher->ShapeBeam(beam.spotAngle, beam.searchSphereRadius);
        if (!searcher->FlashlightOn()) searcher->ToggleFlashlight();
    }

    void StopSearch(Vehicle& vehicle) {
        searcher->End();
        if (searcher->FlashlightOn()) searcher->ToggleFlashlight();
        vehicle.cameras->ResetCamera();
        engine::World::DestroyImmediate(&vehicle.sceneObject());
    }
};

TEST_F(BeamSweep, ASweepInRowsRevealsEveryHiddenPlacementFromItsCamera) {
    for (const engine::Template& t : VehicleTemplates::All()) {
        Vehicle* inspected = t.InspectComponent<Vehicle>();
        for (const auto& authored : inspected->GetCachedContrabandsList()) {
            if (!authored->IsHidden()) continue;
            const std::string name = authored->name(), label = t.name() + " " + name;
            const CameraMode mode = ModeOf(*inspected, authored->visibleInCamera.get());
            Vehicle& vehicle = Show(t, mode, authored->visibleInCamera.get());
            const std::vector<Contraband*> armed = Arm(vehicle, &name);
            ASSERT_EQ(armed.size(), 1u) << label;
            inspection->foundContraband.clear();  // every template's placements share their names
            StartSearch(mode, armed);
            const auto& found = inspection->foundContraband;
            const int frames = Sweep([&] { return std::find(found.begin(), found.end(), name) != found.end(); });
            EXPECT_NE(std::find(found.begin(), found.end(), name), found.end())
                << label << " was not revealed by a whole sweep; the beam lit it for "
                << armed.front()->data->foundPercent * GameConfig::Instance().hiddenContrabandFindTime << " s";
            RecordProperty(label, frames);
            StopSearch(vehicle);
        }
    }
}

TEST_F(BeamSweep, ASweepFromAnyCameraTouchesNothingBoundToAnother) {
    for (const engine::Template& t : VehicleTemplates::All()) {
        const VehicleCameras& rig = *t.InspectComponent<Vehicle>()->cameras;
        for (const auto* group : {&rig.outsideCameras, &rig.insideCameras, &rig.engineCameras, &rig.otherCameras}) {
            for (const auto& authored : *group) {
                const CameraMode mode = ModeOf(*t.InspectComponent<Vehicle>(), authored.get());
                Vehicle& vehicle = Show(t, mode, nullptr);
                VehicleCameras& cameras = *vehicle.cameras;
                for (int i = 0; i < cameras.CurrentCamerasCount() && cameras.currentCamera->name() != authored->name(); ++i)
                    cameras.SwitchCamera(1);
                LookThrough(*cameras.currentCamera);
                const std::vector<Contraband*> armed = Arm(vehicle, nullptr);
                StartSearch(mode, armed);
                Sweep([] { return false; });
                for (const Contraband* c : armed) {
                    if (c->visibleInCamera == cameras.currentCamera) continue;
                    EXPECT_EQ(c->data->foundPercent, 0.0f) << t.name() << " " << authored->name() << " touched " << c->name();
                }
                StopSearch(vehicle);
            }
        }
    }
}

// The lit core and the probe agree: at the distance of each hidden placement from its camera the
// core's radius is within a factor of two of the probe's.
TEST_F(BeamSweep, TheBrightCoreIsAboutAsWideAsTheProbeWhereThePiecesLie) {
    for (const engine::Template& t : VehicleTemplates::All()) {
        Vehicle* inspected = t.InspectComponent<Vehicle>();
        for (const auto& authored : inspected->GetCachedContrabandsList()) {
            if (!authored->IsHidden()) continue;
            const CameraMode mode = ModeOf(*inspected, authored->visibleInCamera.get());
            const CameraBeam beam = BeamOf(mode);
            const float distance = glm::length(authored->transform().position() - authored->visibleInCamera->State().position);
            const float core = distance * std::tan(glm::radians(beam.spotAngle * 0.5f * CoreShare));
            EXPECT_GT(beam.searchSphereRadius, core * 0.5f) << t.name() << " " << authored->name() << " at " << distance << " m";
            EXPECT_LT(beam.searchSphereRadius, core * 2.0f) << t.name() << " " << authored->name() << " at " << distance << " m";
        }
    }
}

}  // namespace
