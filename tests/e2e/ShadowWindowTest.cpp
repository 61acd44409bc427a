// In the window the sun's shadows are really drawn: ground the scenery hides from the sun is
// darker than the sunlit ground beside it in a screenshot of the checkpoint view. Which ground is
// which comes from the main scene's own boxes and sun, built here headless, traced on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/Localization/LanguageController.h"
#include "game/Scenes/CheckpointTerrain.h"
#include "game/Scenes/MainScene.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Image/Bitmap.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/Light.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "support/HeadlessMainScene.h"
#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"

using namespace engine;

namespace {

// Whether the segment from `from` along `dir` for up to `length` metres crosses the box.
bool Crosses(glm::vec3 from, glm::vec3 dir, float length, glm::vec3 lo, glm::vec3 hi) {
    float enter = 0.0f, leave = length;
    for (int a = 0; a < 3; ++a) {
        if (std::abs(dir[a]) < 1e-6f) {
            if (from[a] < lo[a] || from[a] > hi[a]) return false;
            continue;
        }
        float t0 = (lo[a] - from[a]) / dir[a], t1 = (hi[a] - from[a]) / dir[a];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

struct Box {
    glm::vec3 lo, hi;
};

// The scenery above the ground, as boxes, and tests against them with a margin.
struct Scenery {
    std::vector<Box> boxes;
    bool Hit(glm::vec3 from, glm::vec3 dir, float length, float margin) const {
        for (const Box& b : boxes)
            if (Crosses(from, dir, length, b.lo - margin, b.hi + margin)) return true;
        return false;
    }
};

// Grass, trees and the ground's own chunks live under the terrain or the foliage's run-time root;
// they are not traced as boxes (a patch's bounds are no solid block).
bool UnderTheTerrain(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->name() == "Terrain" || o->name() == "GrassPatcher") return true;
    return false;
}

// Bare ground on the terrain: the yard and the verges, where no foliage grows and no hill rises.
glm::vec3 BareGround(float x, float z, bool& bare) {
    bare = CheckpointTerrain::ClearanceAt({x, z}) < 1.5f;
    return {x, CheckpointTerrain::GroundHeightAt({x, z}), z};
}

struct GroundPair {
    glm::vec2 shaded, lit;  // screen pixels, origin top left
};

class ShadowWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        std::string error = display.Start();
        ASSERT_TRUE(error.empty()) << error;
        Screen::SetSize(1280, 720);
        scene.Start("checkpoint-shadow-window");
    }
    void TearDown() override {
        scene.Stop();
        display.Stop();
        ProgramRun::TearDown();
    }

    // Pairs of bare ground points a metre or so apart, one in the scenery's shadow and one in the sun,
    // both in plain view of the camera, away from the road (where vehicles come and go) and
    // from the HUD's bars.
    static std::vector<GroundPair> Pairs(const Camera& camera, glm::vec3 sun) {
        Scenery scenery;
        World::ForEachComponent<MeshRenderer>([&](MeshRenderer& r) {
            const glm::vec3 size = r.bounds().Size();
            // The ground, the road and the terrain around them take shadows; they are no boxes to trace.
            if (!r.isActiveAndEnabled() || UnderTheTerrain(r.sceneObject()) || r.bounds().Max().y < 0.1f ||
                size.x > 30.0f || size.z > 30.0f)
                return;
            scenery.boxes.push_back({r.bounds().Min(), r.bounds().Max()});
        });
        const glm::vec3 toSun = -glm::normalize(sun), eye = camera.transform().position();
        auto onScreen = [&](glm::vec3 p, glm::vec2& pixel) {
            const glm::vec3 s = camera.WorldToScreenPoint(p);
            pixel = {s.x, 720.0f - s.y};
            if (s.z <= 0 || pixel.x < 20 || pixel.x > 1260 || pixel.y < 130 || pixel.y > 580) return false;
            const glm::vec3 back = eye - p;
            return !scenery.Hit(p + glm::normalize(back) * 0.05f, glm::normalize(back), glm::length(back), 0.15f);
        };
        std::vector<GroundPair> pairs;
        for (float x = -20.0f; x <= 20.0f; x += 0.25f) {
            if (x > -4.5f && x < 7.5f) continue;  // the road, its vehicles and their shadows
            for (float z = -25.0f; z <= 15.0f; z += 0.25f) {
                bool bare = false;
                const glm::vec3 p = BareGround(x, z, bare);
                glm::vec2 shaded, lit;
                if (!bare) continue;
                // In shadow even where the boxes are loose; the neighbour lit even with soft edges.
                if (!scenery.Hit(p, toSun, 60.0f, -0.05f) || !onScreen(p, shaded)) continue;
                for (glm::vec3 step : {glm::vec3(1.5f, 0, 0), glm::vec3(-1.5f, 0, 0), glm::vec3(0, 0, 1.5f),
                                       glm::vec3(0, 0, -1.5f)}) {
                    const glm::vec3 q = BareGround(p.x + step.x, p.z + step.z, bare);
                    if (bare && !scenery.Hit(q, toSun, 60.0f, 0.4f) && onScreen(q, lit)) {
                        pairs.push_back({shaded, lit});
                        break;
                    }
                }
            }
        }
        return pairs;
    }

    static int Luminance(const Bitmap& image, glm::vec2 pixel) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const size_t x = static_cast<size_t>(std::clamp(static_cast<int>(pixel.x) + dx, 0, image.width - 1));
                const size_t y = static_cast<size_t>(std::clamp(static_cast<int>(pixel.y) + dy, 0, image.height - 1));
                const size_t i = (y * static_cast<size_t>(image.width) + x) * 4;
                sum += (image.rgba[i] * 3 + image.rgba[i + 1] * 6 + image.rgba[i + 2]) / 10;
            }
        return sum / 9;
    }

    static constexpr const char* Fixed = "--seed 5 --time 2026-12-26T10:00:00Z";
    testsupport::VirtualDisplay display;
    testsupport::HeadlessMainScene scene;
};

}  // namespace

TEST_F(ShadowWindow, SceneryShadowsAreDarkerThanTheSunlitGroundBesideThem) {
    const Camera* camera = Camera::main();
    const Light* sun = World::FindObjectOfType<Light>();
    ASSERT_TRUE(camera && sun);
    const std::vector<GroundPair> pairs = Pairs(*camera, sun->transform().forward());
    ASSERT_GE(pairs.size(), 3u) << "the checkpoint view shows no shadowed ground beside lit ground";

    const std::filesystem::path script = Write("window.txt", "wait 60\nclick PromoCloseButton\nwait 30\nscreenshot " + D("checkpoint.png") + "\nquit\n");
    // The window run inherits the display and the software renderer from this process.
    const char* outer = std::getenv("DISPLAY");
    const std::string previous = outer ? outer : "";
    ::setenv("DISPLAY", display.Name().c_str(), 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The leak checker's thread tracer crashes at this run's exit under the software GL driver;
    // leaks are checked by every other run, so this one only draws.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanBefore = asan ? asan : "";
    ::setenv("ASAN_OPTIONS", (asanBefore.empty() ? std::string("detect_leaks=0") : asanBefore + ":detect_leaks=0").c_str(), 1);
    const RunResult run = Run(std::string(Fixed) + " --window 1280x720 " + DataDir() + " --script " + Quoted(script));
    if (outer) ::setenv("DISPLAY", previous.c_str(), 1);
    else ::unsetenv("DISPLAY");
    if (asan) ::setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
    else ::unsetenv("ASAN_OPTIONS");
    ASSERT_EQ(run.status, 0) << run.output;
    Bitmap image;
    ASSERT_TRUE(ReadPng(D("checkpoint.png"), image)) << run.output;
    ASSERT_EQ(image.width, 1280);
    int darker = 0;
    for (const GroundPair& pair : pairs) {
        const int shaded = Luminance(image, pair.shaded), lit = Luminance(image, pair.lit);
        if (shaded * 10 < lit * 8) ++darker;
        else ADD_FAILURE() << "shadow at " << pair.shaded.x << "," << pair.shaded.y << " is " << shaded
                           << ", its lit neighbour at " << pair.lit.x << "," << pair.lit.y << " is " << lit;
    }
    EXPECT_EQ(darker, static_cast<int>(pairs.size()));
}
