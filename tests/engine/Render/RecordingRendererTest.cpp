#include <gtest/gtest.h>

#include "engine/Render/RecordingRenderer.h"

namespace engine {
namespace {

TEST(RecordingRenderer, CountsWhatAFrameDraws) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 1, 3});

    DrawList frame;
    frame.screenWidth = 8;
    frame.screenHeight = 4;
    CameraView camera;
    camera.clearColor = Color::Red();
    ScenePass& pass = frame.AddPass(camera);
    pass.meshes.push_back({mesh, glm::mat4(1.0f), nullptr, -1});
    pass.meshes.push_back({mesh, glm::mat4(1.0f), nullptr, 0});
    pass.lines.push_back({{0, 0, 0}, {1, 1, 1}, Color::Green()});
    frame.ui.push_back(UiQuad::Rect({0, 0, 2, 2}, Color::White()));
    UiQuad glyph = UiQuad::Rect({0, 0, 1, 1}, Color::Black());
    glyph.isText = true;
    frame.ui.push_back(glyph);

    RecordingRenderer renderer;
    ASSERT_TRUE(renderer.Init());
    renderer.Render(frame);
    const RenderStats& stats = renderer.LastStats();
    EXPECT_EQ(stats.passes, 1);
    EXPECT_EQ(stats.meshDraws, 2);
    EXPECT_EQ(stats.triangles, 4u);
    EXPECT_EQ(stats.debugLines, 1);
    EXPECT_EQ(stats.uiQuads, 2);
    EXPECT_EQ(stats.textQuads, 1);
    EXPECT_EQ(renderer.FrameCount(), 1);

    Bitmap image = renderer.ReadPixels();
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 4);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.rgba[0], 255);
    EXPECT_EQ(image.rgba[1], 0);
}

}  // namespace
}  // namespace engine

#include "engine/Render/DebugLines.h"

namespace engine {
namespace {

TEST(DebugLines, ShowForOneFrame) {
    DebugLines::Draw({0, 0, 0}, {1, 0, 0}, Color::Red());
    DebugLines::Draw({0, 0, 0}, {0, 1, 0});
    auto lines = DebugLines::TakeFrame();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, Color::Red());
    EXPECT_EQ(lines[1].end, glm::vec3(0, 1, 0));
    EXPECT_EQ(DebugLines::Pending(), 0u);
    // Taking the lines also empties the queue, so a second call gets none.
    EXPECT_TRUE(DebugLines::TakeFrame().empty());
}

}  // namespace
}  // namespace engine
