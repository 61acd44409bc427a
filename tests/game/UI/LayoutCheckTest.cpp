// The layout check itself: each kind of fault is found on the smallest canvas that shows it,
// and what is marked as meant to lie on others is left alone.
#include "game/UI/LayoutCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/World.h"
#include "engine/UI/UiBuilder.h"

using engine::UI::UiBuilder;

namespace {

// Each case builds its scene on a fresh canvas with a 400x300 screen. At most one fault is
// expected, so a scene must not set off a second kind by accident.
struct Case {
    const char* name;
    std::function<void(const UiBuilder& canvas)> build;
    const char* fault;  // the start of the one fault expected; empty for none
};

// The null sprite is enough: the check asks for an enabled, visible Image, not for a picture in
// it.
void Box(const UiBuilder& parent, const std::string& name, glm::vec2 position, glm::vec2 size = {100, 100}) {
    parent.Child(name).At({0, 0}, position, size).Image(nullptr);
}

// The pile has no image and so is no element itself. The builder is returned so that sheets can be
// added; the last one added is the front.
UiBuilder Pile(const UiBuilder& canvas) {
    UiBuilder pile = canvas.Child("Pile");
    pile.Stretch().Add<LayoutOverlap>().kind = LayoutOverlap::Kind::Pile;
    return pile;
}

// The text starts at 10,10 and the sizes used stay within the screen, so only the text checks can
// fire.
void Words(const UiBuilder& parent, const std::string& text, glm::vec2 size) {
    parent.Child("Text").At({0, 0}, {10, 10}, size).Text(text, 30, engine::TextAnchor::UpperLeft);
}

const Case cases[] = {
    {"apart", [](const UiBuilder& c) { Box(c, "A", {0, 0}), Box(c, "B", {100, 0}); }, ""},
    {"overlapping", [](const UiBuilder& c) { Box(c, "A", {0, 0}), Box(c, "B", {50, 50}); }, "overlap"},
    {"cousins overlapping", [](const UiBuilder& c) {
         // Left and Right draw nothing, so A and B are the only elements. They share 50x50 pixels
         // though their parents differ.
         Box(c.Child("Left"), "A", {0, 0});
         Box(c.Child("Right"), "B", {50, 50});
     }, "overlap"},
    {"marked overlay", [](const UiBuilder& c) {
         Box(c, "A", {0, 0});
         // The kind isn't set here, so the case also relies on LiesOnOthers being the default.
         c.Child("Dim").Stretch().Image(nullptr).Add<LayoutOverlap>();
     }, ""},
    {"child on its parent", [](const UiBuilder& c) {
         UiBuilder panel = c.Child("Panel");
         panel.At({0, 0}, {0, 0}, {200, 200}).Image(nullptr);
         Box(panel, "A", {10, 10});
     }, ""},
    {"partly off screen", [](const UiBuilder& c) { Box(c, "A", {350, 0}); }, "off screen"},
    {"slid away wholly", [](const UiBuilder& c) {
         Box(c, "A", {500, 0});
         c.object().FindChild("A")->AddComponent<LayoutOverlap>().mayHideOffScreen = true;
     }, ""},
    {"pile: only the front sheet counts", [](const UiBuilder& c) {
         // Back and Front share 80x80 pixels, yet Back is dropped before pairs are formed. Front
         // ends at x 120, clear of Beside at 200.
         UiBuilder pile = Pile(c);
         Box(pile, "Back", {0, 0});
         Box(pile, "Front", {20, 20});
         Box(c, "Beside", {200, 0});
     }, ""},
    {"pile: the front sheet on a neighbour", [](const UiBuilder& c) {
         Box(Pile(c), "Front", {0, 0});
         Box(c, "Beside", {50, 0});
     }, "overlap"},
    {"text that fits", [](const UiBuilder& c) { Words(c, "Name", {200, 50}); }, ""},
    {"text too tall", [](const UiBuilder& c) { Words(c, "one two three four five", {120, 40}); }, "text cut"},
    {"word broken", [](const UiBuilder& c) { Words(c, "Ausblenden", {100, 200}); }, "text cut"},
    {"text out of its panel", [](const UiBuilder& c) {
         UiBuilder panel = c.Child("Panel");
         panel.At({0, 0}, {0, 0}, {100, 60}).Image(nullptr);
         // "Hi" fits its own 200x60 rect, so no cut is reported; the rect reaches 100 pixels past
         // the panel, which gives the single fault.
         panel.Child("Text").At({0, 0}, {0, 0}, {200, 60}).Text("Hi", 30);
     }, "text outside its panel"},
};

TEST(LayoutCheckFinds, EachKindOfFaultAndNothingMarked) {
    engine::Log::SetEchoToStderr(false);
    engine::Screen::SetSize(400, 300);
    engine::HeadlessBackend backend;
    for (const Case& c : cases) {
        UiBuilder canvas = UiBuilder::Canvas(std::string("Canvas ") + c.name);
        c.build(canvas);
        engine::Frame::Run(backend);  // the canvas sizes its root to the screen
        const auto faults = LayoutCheck::Faults(canvas.object());
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front());
        } else {
            // The assertion also guards front() below, which must not be called on an empty list.
            ASSERT_EQ(faults.size(), 1u) << c.name;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and the paths and rects stay open.
            EXPECT_EQ(faults.front().rfind(c.fault, 0), 0u) << c.name << ": " << faults.front();
        }
        engine::World::DestroyImmediate(&canvas.object());
    }
}

}  // namespace
