// The checkpoint view of the main scene shows the queue whole at every supported aspect: the
// largest vehicle waiting at the gate and standing at the inspection point, and the entry
// barrier, all inside the screen and clear of the HUD's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/Localization/LanguageController.h"
#include "game/Scenes/MainScene.h"
#include "game/Scenes/VehicleTemplates.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/UI/RectTransform.h"
#include "support/HeadlessMainScene.h"
#include "support/WithoutTutorial.h"

using namespace engine;

namespace {

// World boxes are projected through the main camera, and the resulting screen rectangles are
// compared with the screen's edges and the buttons. LargestVehicle merges the bounds of all
// templates into one Extent, which starts inside out (min 1e9, max -1e9) so that the first
// renderer sets both ends. The test shifts that box to the waiting and inspection positions, adds
// one for the barrier, and lets ScreenBox flatten each. The fixture starts the scene before the
// test and stops it afterwards; after each change of screen size, frames must run before the
// camera and buttons are read.
struct Extent {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
};

// The box around every template standing at the origin, heading +z.
Extent LargestVehicle() {
    // The union can be larger than any single vehicle, with its width from one template and its
    // length from another, so a view that holds it holds each of them.
    Extent all;
    for (const Template& t : VehicleTemplates::All())
        for (const MeshRenderer* r : t.Inspect().GetComponentsInChildren<MeshRenderer>()) {
            all.min = glm::min(all.min, r->bounds().Min());
            all.max = glm::max(all.max, r->bounds().Max());
        }
    return all;
}

// The screen rectangle of a world box; false when a corner is behind the camera.
bool ScreenBox(const Camera& camera, glm::vec3 lo, glm::vec3 hi, UI::Rect& out) {
    glm::vec2 a{1e9f}, b{-1e9f};
    // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. For example, i = 5
    // gives hi.x, lo.y, hi.z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        const glm::vec3 p = camera.WorldToScreenPoint(corner);
        // A point behind the camera has no meaningful place on the screen and would spoil the
        // rectangle, so the whole box is refused and out stays as it was.
        if (p.z <= 0) return false;
        a = glm::min(a, glm::vec2(p));
        b = glm::max(b, glm::vec2(p));
    }
    out = UI::Rect::MinMax(a, b);
    return true;
}

bool Overlap(const UI::Rect& a, const UI::Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class CheckpointView : public testing::Test {
protected:
    void SetUp() override { scene.Start("checkpoint-view"); }
    void TearDown() override { scene.Stop(); }

    testsupport::HeadlessMainScene scene;
    // Refers into scene, so it has to stay declared after it.
    FixedStepBackend& backend = scene.backend;
};

}  // namespace

TEST_F(CheckpointView, TheQueueAndTheGateAreInViewAtEveryAspect) {
    const Extent vehicle = LargestVehicle();
    auto* roads = World::FindObjectOfType<SplineContainer>();
    ASSERT_NE(roads, nullptr);
    const glm::vec3 waiting = roads->EvaluatePosition(0, 1.0f);  // where the head stops
    SceneObject* inspection = World::FindObject("InspectionPoint");
    SceneObject* gate = World::FindObject("EntryGate");
    ASSERT_TRUE(inspection && gate);

    struct Aspect {
        const char* name;
        int width, height;
    };
    // The height stays at 720 and only the width changes: 1560 / 720 is 19.5:9 and 960 / 720 is
    // 4:3, the narrowest view.
    for (const Aspect& aspect : {Aspect{"16:9", 1280, 720}, Aspect{"19.5:9", 1560, 720}, Aspect{"4:3", 960, 720}}) {
        SCOPED_TRACE(aspect.name);
        Screen::SetSize(aspect.width, aspect.height);
        for (int i = 0; i < 3; ++i) Frame::Run(backend);  // layout and camera follow the size
        const Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        const UI::Rect screen{0, 0, static_cast<float>(aspect.width), static_cast<float>(aspect.height)};
        // Collected again for each aspect, because the layout moves the buttons with the screen
        // size.
        std::vector<UI::Rect> buttons;
        for (const char* name : {"OpenGateButton", "StartInspectionButton", "SettingsButton"})
            if (SceneObject* b = World::FindObject(name))
                if (auto* rect = b->GetComponent<UI::RectTransform>()) buttons.push_back(rect->WorldRect());
        // A button that is not found is skipped above, so without this check the overlap test
        // could pass with nothing to compare.
        ASSERT_FALSE(buttons.empty());

        struct Thing {
            const char* name;
            glm::vec3 lo, hi;
        };
        // The barrier's box is built around the gate's position: 5 wide, 1.3 high and 0.4 deep,
        // along the world axes.
        const glm::vec3 post = gate->transform().position();
        const Thing things[] = {
            {"waiting vehicle", waiting + vehicle.min, waiting + vehicle.max},
            {"inspected vehicle", inspection->transform().position() + vehicle.min,
             inspection->transform().position() + vehicle.max},
            {"entry barrier", post + glm::vec3(-2.5f, 0, -0.2f), post + glm::vec3(2.5f, 1.3f, 0.2f)},
        };
        for (const Thing& thing : things) {
            UI::Rect box;
            ASSERT_TRUE(ScreenBox(*camera, thing.lo, thing.hi, box)) << thing.name << " behind the camera";
            // The box is upright on the screen, so two opposite corners inside mean that all of it
            // is inside.
            EXPECT_TRUE(screen.Contains(box.min()) && screen.Contains(box.max()))
                << thing.name << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height;
            // The longer side counts, so a flat, wide barrier passes; at a height of 720 it must
            // exceed 36 pixels.
            EXPECT_GT(std::max(box.width, box.height), aspect.height * 0.05f) << thing.name << " too small to see";
            for (const UI::Rect& button : buttons) EXPECT_FALSE(Overlap(box, button)) << thing.name << " under a button";
        }
    }
}
