// Cargo keeps to its own place: every stack and heap lies within its truck's bed and leaves the
// loose goods at the bed's tail in sight; at the unloading area the stacks keep apart on the
// floor, and an opened crate shows its loose goods to the area's camera and hides the rest under
// its false floor alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Cargo/CargoInteraction.h"
#include "game/Cargo/CargoObject.h"
#include "game/Cargo/CargoPlace.h"
#include "game/GameState/Events.h"
#include "game/UI/Search/InspectionCargoView.h"
#include "game/Scenes/CargoTemplates.h"
#include "game/Scenes/CheckpointWorld.h"
#include "game/Scenes/VehicleTemplates.h"
#include "game/Vehicles/Vehicle.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene3D/Camera.h"
#include "game/Search/SightLine.h"
#include "support/FixedStepBackend.h"

using namespace engine;
using namespace sight;

namespace {

// The box around every active drawn part under root.
Bounds Around(const SceneObject& root) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        lo = glm::min(lo, r->bounds().Min());
        hi = glm::max(hi, r->bounds().Max());
    }
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

const MeshRenderer* Part(const SceneObject& root, const std::string& name) {
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>())
        if (r->name() == name) return r;
    return nullptr;
}

bool Within(const Bounds& inner, glm::vec3 lo, glm::vec3 hi, float slack = 1e-3f) {
    return glm::all(glm::greaterThanEqual(inner.Min(), lo - slack)) && glm::all(glm::lessThanEqual(inner.Max(), hi + slack));
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.Min(), b.Max())) && glm::all(glm::lessThan(b.Min(), a.Max()));
}

void OnlyActive(const SceneObject& root, const Contraband* keep) {
    for (Contraband* c : root.GetComponentsInChildren<Contraband>(true)) c->sceneObject().SetActive(c == keep);
}

TEST(CargoOnTheBed, EveryStackLiesWithinItsTrucksBedAndLeavesTheTailInSight) {
    CheckpointWorld::NameLayers();
    for (const Template& t : VehicleTemplates::All()) {
        if (t.InspectComponent<Vehicle>()->type != VehicleType::Truck) continue;
        for (const auto& [name, stack] : CargoTemplates::Stacks()) {
            auto* truck = Instantiate<Vehicle>(t);
            const SceneObject& root = truck->sceneObject();
            const bool heap = stack.Inspect().GetComponentInChildren<CargoInteraction>(true) != nullptr;
            std::vector<SceneObject*> loaded;
            if (heap) {
                loaded.push_back(&Instantiate(stack, &truck->bigCargoSpawnPoint->sceneObject()));
            } else {
                for (const auto& point : truck->cargoSpawnPoints) loaded.push_back(&Instantiate(stack, &point->sceneObject()));
            }
            // The bed: between its side walls, the cab's back wall and the tailgate, above its floor.
            const Bounds left = Part(root, "RearSideL")->bounds(), right = Part(root, "RearSideR")->bounds();
            const Bounds tail = Part(root, "Tailgate")->bounds(), cab = Part(root, "BackWall")->bounds();
            const glm::vec3 lo{left.Max().x, Part(root, "Floor")->bounds().Max().y, tail.Max().z};
            const glm::vec3 hi{right.Min().x, 100.0f, cab.Min().z};
            for (size_t i = 0; i < loaded.size(); ++i) {
                const Bounds box = Around(*loaded[i]);
                EXPECT_TRUE(Within(box, lo, hi)) << t.name() << " " << name << " " << i << " spans " << box.Min().x << ".."
                                                 << box.Max().x << " x " << box.Min().z << ".." << box.Max().z;
                for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(box, Around(*loaded[j]))) << t.name() << " " << name;
            }
            const glm::vec3 eye = truck->cameras->otherCameras.front()->State().position;
            for (const auto& piece : truck->GetCachedContrabandsList()) {
                if (piece->name().rfind("Boot_", 0) != 0) continue;
                OnlyActive(root, piece.get());
                const glm::vec3 at = piece->transform().position();
                const auto blockers = BlockersOnLine(eye, at - glm::normalize(at - eye) * 0.045f, piece->sceneObject());
                EXPECT_TRUE(blockers.empty()) << t.name() << " " << name << " " << piece->name() << ": " << Names(blockers);
            }
            World::DestroyImmediate(&truck->sceneObject());
        }
    }
}

class CargoPlaceSight : public testing::Test {
protected:
    void SetUp() override {
        CheckpointWorld::NameLayers();
        Screen::SetSize(1280, 720);
        camera = &SceneObject::Create("Main Camera").AddComponent<Camera>();
        parts = CheckpointWorld::Build(nullptr);
    }

    // Looks from the area's camera at this point of its track.
    void LookFrom(float pathPosition) const {
        VirtualCamera& area = *parts.cargoPlace->camera;
        area.pathPosition = pathPosition;
        const CameraPose pose = area.State();
        camera->transform().SetPosition(pose.position);
        camera->transform().SetRotation(pose.rotation);
    }

    Camera* camera = nullptr;
    CheckpointWorld::Parts parts;
    FixedStepBackend backend{1.0f / 60.0f};
};

TEST_F(CargoPlaceSight, StacksKeepApartOnTheFloorAndAnOpenCrateShowsItsGoods) {
    const CargoPlace& place = *parts.cargoPlace;
    const auto stacks = CargoTemplates::Stacks();
    const Template& crates = stacks.at("CargoStack_Tires");  // the tallest crates hide the most
    std::vector<SceneObject*> spawned;
    for (const auto& point : place.spawnPoints) spawned.push_back(&Instantiate(crates, &point->sceneObject()));
    const Bounds floor = Part(place.sceneObject(), "Floor")->bounds();
    for (size_t i = 0; i < spawned.size(); ++i) {
        const Bounds box = Around(*spawned[i]);
        EXPECT_TRUE(Within(box, {floor.Min().x, floor.Max().y, floor.Min().z}, {floor.Max().x, 100.0f, floor.Max().z})) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(box, Around(*spawned[j]))) << i << " " << j;
    }
    World::RunPendingStarts();
    for (SceneObject* stack : spawned)
        for (CargoObject* crate : stack->GetComponentsInChildren<CargoObject>()) EXPECT_TRUE(crate->ToggleOpen());
    for (int i = 0; i < 60; ++i) Frame::Run(backend);  // the lids swing up

    // The player pans along the track: each piece must show from some point of it.
    const float track[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (SceneObject* stack : spawned) {
        for (CargoObject* crate : stack->GetComponentsInChildren<CargoObject>()) {
            for (Contraband* piece : crate->GetComponentsInChildren<Contraband>(true)) {
                OnlyActive(*stack, piece);  // a crate holds pieces of its line's one type
                bool seen = false;
                std::string why;
                for (float at : track) {
                    LookFrom(at);
                    const glm::vec3 eye = camera->transform().position(), centre = piece->transform().position();
                    if (!InSafeFrame(camera->WorldToScreenPoint(centre), {1280, 720})) continue;
                    const auto blockers = BlockersOnLine(eye, centre - glm::normalize(centre - eye) * 0.045f, piece->sceneObject());
                    why = Names(blockers);
                    const bool covered = piece->IsHidden() ? !blockers.empty() && Names(blockers) == "Cover_Floor "
                                                           : blockers.empty();
                    seen = seen || covered;
                }
                EXPECT_TRUE(seen) << stack->name() << " " << crate->name() << " " << piece->name() << ": " << why;
            }
        }
    }
}

// What the cargo tab says: a tap at a crate's centre on screen opens that crate, for every kind of
// crate, from the point of the area's track where the player sees it best; the tap raises the
// event the quests count, and a second tap on it raises nothing.
TEST_F(CargoPlaceSight, ATapAtEachCratesCentreOnScreenOpensIt) {
    auto& tab = SceneObject::Create("CargoTab").AddComponent<InspectionCargoView>();
    tab.cam = camera;
    int opened = 0;
    const auto counting = Events::CargoOpenned.Subscribe([&opened] { ++opened; });
    const float track[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const auto& [name, stack] : CargoTemplates::Stacks()) {
        if (stack.Inspect().GetComponentsInChildren<CargoObject>(true).empty()) continue;  // a heap: nothing to open
        SceneObject& spawned = Instantiate(stack, &parts.cargoPlace->spawnPoints[1]->sceneObject());
        World::RunPendingStarts();
        for (CargoObject* crate : spawned.GetComponentsInChildren<CargoObject>()) {
            ASSERT_FALSE(crate->tween.animations.empty()) << name;
            const glm::vec3 centre = crate->transform().position();
            // The track point that shows the crate nearest the middle of the screen.
            float best = track[0], bestOff = 1e9f;
            for (float at : track) {
                LookFrom(at);
                const glm::vec3 screen = camera->WorldToScreenPoint(centre);
                const float off = glm::length(glm::vec2(screen) - glm::vec2(640, 360));
                if (off < bestOff) bestOff = off, best = at;
            }
            LookFrom(best);
            const glm::vec3 screen = camera->WorldToScreenPoint(centre);
            ASSERT_TRUE(InSafeFrame(screen, {1280, 720})) << name << " " << crate->name();
            InputEventData tap;
            tap.type = InputEventType::Tap;
            tap.screenPosition = glm::vec2(screen);
            const int before = opened;
            tab.HandleEvent(tap);
            EXPECT_TRUE(crate->isOpen) << name << " " << crate->name() << " did not open at " << screen.x << "," << screen.y;
            EXPECT_EQ(opened, before + 1) << name << " " << crate->name();
            tab.HandleEvent(tap);
            EXPECT_EQ(opened, before + 1) << name << " " << crate->name() << " opened twice";
        }
        World::DestroyImmediate(&spawned);
    }
}

}  // namespace
