// The checkpoint's grass quality: the scene starts at the engine's level with the wind blowing,
// and the low level draws visibly less grass than the high one.
#include <gtest/gtest.h>

#include "engine/Core/QualitySettings.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Shader.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/SceneRenderer.h"
#include "game/Scenes/CheckpointGrass.h"
#include "pelmo/PelmoQualitySettings.h"
#include "pelmo/PelmoWind.h"
#include "support/HeadlessMainScene.h"

using Korvane::Pelmo::PelmoQualitySettings;

namespace {

// Runs the main scene on a headless backend, started afresh for each test and stopped after it, so
// a quality level is judged by the draw list and not by pixels.
class CheckpointGrassTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        scene.Start("checkpoint-grass");
    }
    void TearDown() override { scene.Stop(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(scene.backend);
    }
    // Triangles of the grass-wind draws the screen passes hold.
    static size_t GrassTriangles() {
        // Builds a new draw list on each call, so the count reflects the scene as the last frame
        // left it. Passes whose camera has a target are skipped, because they draw into a texture.
        // A negative subMesh is read as 0, and three indices make one triangle.
        engine::DrawList list;
        engine::SceneRenderer::Build(list);
        size_t triangles = 0;
        for (const engine::ScenePass& pass : list.passes)
            for (const engine::MeshDraw& draw : pass.meshes)
                if (!pass.camera.target && draw.material && draw.material->shader == PelmoQualitySettings::GrassWindShader)
                    triangles += draw.mesh->GetTriangles(std::max(draw.subMesh, 0)).size() / 3;
        return triangles;
    }

    testsupport::HeadlessMainScene scene;
};

TEST_F(CheckpointGrassTest, StartsAtTheEngineLevelAndTheLowLevelDrawsLessGrass) {
    auto* quality = engine::World::FindObjectOfType<PelmoQualitySettings>();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->CurrentLevel(), engine::QualitySettings::DefaultLevel);
    EXPECT_EQ(quality->ShowGui, engine::Application::isDevelopmentBuild());
    EXPECT_EQ(quality->Levels.size(), static_cast<size_t>(engine::QualitySettings::LevelCount));
    ASSERT_NE(engine::World::FindObjectOfType<Korvane::Pelmo::PelmoWind>(), nullptr);
    // Read before this test runs any frame, so starting the scene must already have published the
    // wind.
    EXPECT_GT(glm::length(engine::Shader::GetGlobalVector(Korvane::Pelmo::PelmoWind::StrengthName)), 0.0f);

    Frames(240);
    const size_t high = GrassTriangles();
    quality->SetLevel(0);
    // The level set on the component has to reach the engine's own setting too.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    // The grass gets as many frames to settle as before the first count, so the two numbers are
    // comparable.
    Frames(240);
    const size_t low = GrassTriangles();
    EXPECT_GT(high, 0u);
    // Whole-number form of "below 70 percent": with high at 1000, low at 699 passes (6990 < 7000)
    // and 700 fails.
    EXPECT_LT(low * 10, high * 7) << "high " << high << ", low " << low;
}

}  // namespace
