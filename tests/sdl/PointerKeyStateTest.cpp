#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Backends/Sdl/PointerKeyState.h"

namespace engine {
namespace {

// Expected y values depend on this height: an event at y 20 comes out at 720 - 20 = 700.
constexpr int ScreenHeight = 720;

PlatformEvent Pointer(PlatformEventType type, int id, glm::vec2 topLeftPixels) {
    PlatformEvent e;
    e.type = type;
    e.pointerId = id;
    e.position = topLeftPixels;
    return e;
}

PlatformEvent Key(PlatformEventType type, const char* name) {
    PlatformEvent e;
    e.type = type;
    e.key = name;
    return e;
}

class PointerKeyStateTest : public testing::Test {
protected:
    FrameInput Frame(std::vector<PlatformEvent> list = {}) {
        PlatformEvents record;
        for (auto& e : list) record.Add(e);
        FrameInput frame;
        state.Translate(record, ScreenHeight, frame);
        return frame;
    }
    static bool Held(const FrameInput& f, const char* key) {
        return std::find(f.input.keysHeld.begin(), f.input.keysHeld.end(), key) != f.input.keysHeld.end();
    }
    PointerKeyState state;
};

TEST_F(PointerKeyStateTest, PressMoveReleaseBecomeTouchPhasesFromTheBottomLeft) {
    FrameInput down = Frame({Pointer(PlatformEventType::PointerDown, 0, {100, 20})});
    ASSERT_EQ(down.input.touches.size(), 1u);
    EXPECT_EQ(down.input.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(down.input.touches[0].position, glm::vec2(100, 700));
    EXPECT_TRUE(down.input.mouseButtons[0]);
    EXPECT_EQ(down.input.mousePosition, glm::vec2(100, 700));

    EXPECT_EQ(Frame().input.touches.at(0).phase, TouchPhase::Stationary);
    FrameInput moved = Frame({Pointer(PlatformEventType::PointerMove, 0, {110, 20})});
    EXPECT_EQ(moved.input.touches.at(0).phase, TouchPhase::Moved);
    EXPECT_EQ(moved.input.touches.at(0).deltaPosition, glm::vec2(10, 0));

    FrameInput up = Frame({Pointer(PlatformEventType::PointerUp, 0, {110, 20})});
    EXPECT_EQ(up.input.touches.at(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(up.input.mouseButtons[0]);
    EXPECT_TRUE(Frame().input.touches.empty());
}

TEST_F(PointerKeyStateTest, ClickInsideOneFrameIsSpreadOverTwo) {
    FrameInput first = Frame({Pointer(PlatformEventType::PointerDown, 0, {5, 5}), Pointer(PlatformEventType::PointerUp, 0, {5, 5})});
    EXPECT_EQ(first.input.touches.at(0).phase, TouchPhase::Began);
    FrameInput second = Frame();
    EXPECT_EQ(second.input.touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Frame().input.touches.empty());
}

TEST_F(PointerKeyStateTest, SecondFingerIsASecondTouch) {
    Frame({Pointer(PlatformEventType::PointerDown, 0, {5, 5})});
    FrameInput two = Frame({Pointer(PlatformEventType::PointerDown, 1, {50, 5})});
    ASSERT_EQ(two.input.touches.size(), 2u);
    EXPECT_EQ(two.input.touches[1].fingerId, 1);
    EXPECT_EQ(two.input.touches[1].phase, TouchPhase::Began);
}

TEST_F(PointerKeyStateTest, KeysAreHeldLowerCaseAndATapLastsOneFrame) {
    FrameInput down = Frame({Key(PlatformEventType::KeyDown, "Return")});
    EXPECT_TRUE(Held(down, "return"));
    EXPECT_TRUE(Held(Frame(), "return"));
    EXPECT_FALSE(Held(Frame({Key(PlatformEventType::KeyUp, "Return")}), "return"));

    FrameInput tap = Frame({Key(PlatformEventType::KeyDown, "Escape"), Key(PlatformEventType::KeyUp, "Escape")});
    EXPECT_TRUE(Held(tap, "escape"));
    EXPECT_FALSE(Held(Frame(), "escape"));
}

TEST_F(PointerKeyStateTest, PlatformEventsReachTheFrame) {
    PlatformEvent pause;
    pause.type = PlatformEventType::Pause;
    pause.value = true;
    PlatformEvent quit;
    quit.type = PlatformEventType::Quit;
    FrameInput f = Frame({pause, quit});
    EXPECT_EQ(f.paused, std::optional<bool>(true));
    EXPECT_TRUE(f.quit);
    EXPECT_FALSE(Frame().paused.has_value());
}

}  // namespace
}  // namespace engine
