#include "game/UI/GameDump.h"

#include <gtest/gtest.h>

#include "game/GameState/GameState.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

TEST(GameDump, HoldsTheSaveRecord) {
    GameState::saveData().money = 42;
    engine::Json dump = GameDump();
    EXPECT_EQ(dump["save"], engine::ToJson(GameState::saveData()));
    EXPECT_EQ(dump["save"]["money"], 42);
    EXPECT_EQ(dump["views"], engine::Json::array());
    EXPECT_TRUE(dump["top"].is_null());
}

// The last drawn frame's cost, and zero after a frame that drew nothing.
TEST(GameDump, HoldsWhatTheLastDrawnFrameCost) {
    engine::Screen::SetSize(320, 240);
    engine::SceneObject& cube = engine::SceneObject::Create("Cube");
    cube.transform().localPosition = {0, 0, 5};
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 1, 3}, 0);
    mesh->RecalculateBounds();
    cube.AddComponent<engine::MeshFilter>().mesh = mesh;
    cube.AddComponent<engine::MeshRenderer>();
    engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
    engine::HeadlessBackend backend;
    ASSERT_TRUE(backend.Init());

    engine::Frame::Run(backend);
    EXPECT_EQ(GameDump()["render"], (engine::Json{{"drawCalls", 0}, {"triangles", 0}}));
    backend.RecordFrames(true);
    engine::Frame::Run(backend);
    EXPECT_EQ(GameDump()["render"], (engine::Json{{"drawCalls", 1}, {"triangles", 2}}));
    backend.Shutdown();
}
