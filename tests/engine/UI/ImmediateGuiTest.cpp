// The immediate-mode debug GUI: items stack inside their area, a button reports a press on it,
// and the frame's quads go over the UI of the built frame once.
#include <gtest/gtest.h>

#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene3D/SceneRenderer.h"
#include "engine/UI/ImmediateGui.h"
#include "engine/UI/UiBuilder.h"
#include "engine/Scene/World.h"

using namespace engine;

namespace {

void PressAt(glm::vec2 topLeftPixels) {  // the input's origin is the bottom left
    InputRecord record;
    record.mousePosition = {topLeftPixels.x, static_cast<float>(Screen::height()) - topLeftPixels.y};
    Input::SetFrame(InputRecord{});
    record.mouseButtons[0] = true;
    Input::SetFrame(record);
}

TEST(ImmediateGui, StacksItemsInTheAreaAndReportsAPressOnAButton) {
    Screen::SetSize(800, 600);
    PressAt({100, 150});
    ImmediateGui::BeginArea({0, 100, 200, 230});
    ImmediateGui::Label("Title");
    EXPECT_FLOAT_EQ(ImmediateGui::LastRect().y, 100 + ImmediateGui::Padding);
    EXPECT_FLOAT_EQ(ImmediateGui::LastRect().width, 200 - 2 * ImmediateGui::Padding);
    ImmediateGui::Space(6);
    const bool first = ImmediateGui::Button("0", 32);  // y 136 .. 168: under the pointer
    EXPECT_FLOAT_EQ(ImmediateGui::LastRect().y, 100 + ImmediateGui::Padding + ImmediateGui::LineHeight + 6);
    const bool second = ImmediateGui::Button("1", 32);
    ImmediateGui::EndArea();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    DrawList frame;
    SceneRenderer::Build(frame);
    EXPECT_GE(frame.ui.size(), 3u);  // the box and two buttons at least, text when a font is found
    SceneRenderer::Build(frame);
    EXPECT_TRUE(frame.ui.empty());  // nothing kept between frames
}

// A frame nobody draws makes no quads, but places items and answers presses the same.
TEST(ImmediateGui, WithoutDrawingItStillPlacesAndAnswersButMakesNoQuads) {
    Screen::SetSize(800, 600);
    PressAt({100, 150});
    ImmediateGui::SetDrawing(false);
    ImmediateGui::BeginArea({0, 100, 200, 230});
    ImmediateGui::Label("Title");
    ImmediateGui::Space(6);
    EXPECT_TRUE(ImmediateGui::Button("0", 32));
    EXPECT_FLOAT_EQ(ImmediateGui::LastRect().y, 100 + ImmediateGui::Padding + ImmediateGui::LineHeight + 6);
    ImmediateGui::EndArea();
    EXPECT_TRUE(ImmediateGui::TakeFrame().empty());
    ImmediateGui::SetDrawing(true);
}

// A debug panel lies over the screens but under the popups above them (and the tutorial's mask).
TEST(ImmediateGui, PanelsGoBetweenTheScreensAndThePopups) {
    Screen::SetSize(800, 600);
    const Color screenColor{1, 0, 0, 1}, popupColor{0, 0, 1, 1};
    UI::UiBuilder screen = UI::UiBuilder::Canvas("Screen", ImmediateGui::PanelSortingOrder - 5);
    screen.Child("Back").Stretch().Image(nullptr, screenColor);
    UI::UiBuilder popup = UI::UiBuilder::Canvas("Popup", ImmediateGui::PanelSortingOrder);
    popup.Child("Back").Stretch().Image(nullptr, popupColor);
    ImmediateGui::BeginArea({0, 0, 200, 230});
    ImmediateGui::EndArea();

    DrawList frame;
    SceneRenderer::Build(frame);
    auto first = [&](Color c) {
        for (size_t i = 0; i < frame.ui.size(); ++i)
            if (frame.ui[i].corners[0].color == c) return static_cast<int>(i);
        return -1;
    };
    const int under = first(screenColor), over = first(popupColor);
    ASSERT_GE(under, 0);
    ASSERT_EQ(over, under + 2);  // the panel's box in between
    World::DestroyImmediate(&screen.object());
    World::DestroyImmediate(&popup.object());
}

TEST(ImmediateGui, AButtonIsNotPressedByAHeldPointer) {
    Screen::SetSize(800, 600);
    PressAt({50, 20});
    InputRecord held;
    held.mousePosition = {50, 580};
    held.mouseButtons[0] = true;
    Input::SetFrame(held);  // still down, not pressed this frame
    ImmediateGui::BeginArea({0, 0, 200, 100});
    EXPECT_FALSE(ImmediateGui::Button("0", 32));
    ImmediateGui::EndArea();
}

}  // namespace
