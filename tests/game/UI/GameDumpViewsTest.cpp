// The dump names the view stack bottom first and the top view.
#include <gtest/gtest.h>

#include "game/UI/GameDump.h"
#include "game/GameState/GameState.h"
#include "game/UI/BaseView.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

TEST(GameDumpViews, ListsTheStackAndItsTop) {
    EXPECT_EQ(GameDump()["views"], engine::Json::array());
    EXPECT_TRUE(GameDump()["top"].is_null());

    engine::SceneObject::Create("HUD").AddComponent<BaseView>();
    auto& popup = engine::SceneObject::Create("Popup").AddComponent<BaseView>();
    engine::Json dump = GameDump();
    EXPECT_EQ(dump["views"], engine::Json::array({"HUD", "Popup"}));
    EXPECT_EQ(dump["top"], "Popup");

    popup.CloseView(false);
    engine::World::ProcessDestroys();
    EXPECT_EQ(GameDump()["top"], "HUD");
}

}  // namespace
