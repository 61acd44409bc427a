#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Backends/Sdl/SdlEventTranslator.h"
#include "engine/Backends/Sdl/SdlPlatform.h"

namespace engine {
namespace {

// `which` names the source device; the default 0 stands for an ordinary mouse rather than SDL's
// touch-made one.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class SdlEventTranslatorTest : public testing::Test {
protected:
    void SetUp() override { translator.SetSizes({100, 50}, {200, 100}); }  // a 2x high-DPI screen
    SdlEventTranslator translator;
    PlatformEvents record;
};

TEST_F(SdlEventTranslatorTest, MouseActsAsOneFingerInPixels) {
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), record);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 15;
    move.motion.y = 25;
    translator.Translate(move, record);
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 15, 25), record);
    ASSERT_EQ(record.events.size(), 3u);
    EXPECT_EQ(record.events[0].type, PlatformEventType::PointerDown);
    EXPECT_EQ(record.events[0].position, glm::vec2(20, 40));
    EXPECT_EQ(record.events[1].type, PlatformEventType::PointerMove);
    EXPECT_TRUE(record.events[1].pressed);
    EXPECT_EQ(record.events[2].type, PlatformEventType::PointerUp);
    for (const auto& e : record.events) EXPECT_EQ(e.pointerId, 0);
}

TEST_F(SdlEventTranslatorTest, SyntheticEventsAreNotCountedTwice) {
    translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), record);
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 25, SDL_TOUCH_MOUSEID), record);  // made from the touch
    translator.Translate(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), record);     // made from a mouse
    ASSERT_EQ(record.events.size(), 1u);
    EXPECT_EQ(record.events[0].type, PlatformEventType::PointerDown);
    EXPECT_EQ(record.events[0].position, glm::vec2(100, 50));
}

// Finger 100 takes id 0 and finger 200 takes id 1. Lifting 100 reports id 0 and then frees it, so
// finger 300 gets 0 again while 200 keeps 1. SDL's own finger ids can be large, hence the mapping
// to small ones.
TEST_F(SdlEventTranslatorTest, FingersGetTheLowestFreeIds) {
    translator.Translate(Finger(SDL_FINGERDOWN, 100, 0, 0), record);
    translator.Translate(Finger(SDL_FINGERDOWN, 200, 0, 0), record);
    translator.Translate(Finger(SDL_FINGERUP, 100, 0, 0), record);
    translator.Translate(Finger(SDL_FINGERDOWN, 300, 0, 0), record);
    translator.Translate(Finger(SDL_FINGERMOTION, 999, 0, 0), record);  // unknown finger: dropped
    ASSERT_EQ(record.events.size(), 4u);
    EXPECT_EQ(record.events[0].pointerId, 0);
    EXPECT_EQ(record.events[1].pointerId, 1);
    EXPECT_EQ(record.events[2].pointerId, 0);
    EXPECT_EQ(record.events[3].pointerId, 0);
}

TEST_F(SdlEventTranslatorTest, LifecycleBecomesPauseFocusAndQuit) {
    translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), record);
    translator.Translate(Window(SDL_WINDOWEVENT_MINIMIZED), record);
    SDL_Event background{};
    background.type = SDL_APP_DIDENTERBACKGROUND;
    translator.Translate(background, record);  // already paused: not reported again
    translator.Translate(Window(SDL_WINDOWEVENT_RESTORED), record);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    translator.Translate(quit, record);
    ASSERT_EQ(record.events.size(), 4u);
    EXPECT_EQ(record.events[0].type, PlatformEventType::Focus);
    EXPECT_FALSE(record.events[0].value);
    EXPECT_EQ(record.events[1].type, PlatformEventType::Pause);
    EXPECT_TRUE(record.events[1].value);
    EXPECT_EQ(record.events[2].type, PlatformEventType::Pause);
    EXPECT_FALSE(record.events[2].value);
    EXPECT_EQ(record.events[3].type, PlatformEventType::Quit);
    EXPECT_TRUE(record.quitRequested);
}

// SDL reports the new size in window units; the 2x scale from SetUp turns 300 by 150 into 600 by
// 300 pixels.
TEST_F(SdlEventTranslatorTest, ResizeReportsDrawablePixels) {
    SDL_Event e = Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    e.window.data1 = 300;
    e.window.data2 = 150;
    translator.Translate(e, record);
    ASSERT_EQ(record.events.size(), 1u);
    EXPECT_EQ(record.events[0].size, glm::ivec2(600, 300));
}

// The scheme decides first, whatever its letter case, so http, https and mailto pass while file
// and javascript do not. A space or line break rejects even an https link, and so does an empty
// string.
TEST(SdlPlatform, OnlyWebAndMailLinksOpen) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {{"https://example.org/privacy", true}, {"HTTP://example.org", true},
                          {"mailto:help@example.org", true},     {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},        {"https://exa mple.org", false},
                          {"https://example.org/\n--flag", false}, {"", false}};
    // The link is printed on failure, since all cases share this one line.
    for (const auto& c : cases) EXPECT_EQ(SdlPlatform::IsOpenableUrl(c.url), c.openable) << c.url;
}

}  // namespace
}  // namespace engine
