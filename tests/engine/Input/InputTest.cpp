#include "engine/Input/Input.h"

#include <gtest/gtest.h>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"

using namespace engine;

TEST(Input, ScriptedTapIsAPressFrameThenAReleaseFrame) {
    HeadlessBackend backend;
    engine::Frame::Scripted().QueueTap({100, 200});
    Frame::Run(backend);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame::Run(backend);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame::Run(backend);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, DragInterpolatesWithDeltas) {
    HeadlessBackend backend;
    engine::Frame::Scripted().QueueDrag({0, 0}, {100, 0}, 4);
    EXPECT_EQ(engine::Frame::Scripted().QueuedFrames(), 6u);
    Frame::Run(backend);  // Began
    glm::vec2 sum{0};
    for (int i = 0; i < 4; ++i) {
        Frame::Run(backend);
        ASSERT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
        sum += Input::GetTouch(0).deltaPosition;
    }
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 0));
    EXPECT_EQ(sum, glm::vec2(100, 0));
    Frame::Run(backend);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, KeysAreCaseInsensitiveAndDownOnlyOnTheirFirstFrame) {
    HeadlessBackend backend;
    engine::Frame::Scripted().QueueKey("Escape");
    Frame::Run(backend);
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("ESCAPE"));
    Frame::Run(backend);
    EXPECT_FALSE(Input::GetKey("escape"));
    EXPECT_TRUE(Input::GetKeyUp("escape"));
}

TEST(Input, OutOfRangeTouchAndButtonAreHarmless) {
    // An index without a touch answers a default one.
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}
