#include "game/UI/GameDump.h"

#include <gtest/gtest.h>

#include "game/GameState/GameState.h"

TEST(GameDump, HoldsTheSaveRecord) {
    GameState::saveData().money = 42;
    engine::Json dump = GameDump();
    EXPECT_EQ(dump["save"], engine::ToJson(GameState::saveData()));
    EXPECT_EQ(dump["save"]["money"], 42);
    EXPECT_EQ(dump["views"], engine::Json::array());
    EXPECT_TRUE(dump["top"].is_null());
}
