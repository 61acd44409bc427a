/*
 * Builds small canvases through the fluent UiBuilder calls and checks the resulting screen
 * rectangles and the wiring of a button.
 */
#include <gtest/gtest.h>

#include "engine/Platform/Screen.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiBuilder.h"

namespace engine::UI {
namespace {

TEST(UiBuilderTest, LayoutCallsPlaceRectsInTheCanvas) {
    Screen::SetSize(1920, 1080);
    UiBuilder canvas = UiBuilder::Canvas("HUD", 3);
    // Both axes give the same ratio, 1920 / 960 = 1080 / 540 = 2, so the 0.5 weight between them
    // does not affect the result.
    canvas.ScaleWithScreen({960, 540}, 0.5f);  // scale 2: the canvas is 960 x 540 units
    EXPECT_EQ(canvas.Get<Canvas>().sortingOrder, 3);
    EXPECT_EQ(canvas.rect().size(), glm::vec2(960, 540));

    UiBuilder bar = canvas.Child("TopBar");
    // The width adds 0 to the full anchor span. The height is 60 * 2 = 120 pixels, hanging from
    // the top edge: 1080 - 120 = 960.
    bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 60);
    EXPECT_EQ(bar.rect().WorldRect(), (Rect{0, 960, 1920, 120}));  // screen pixels

    UiBuilder inset = canvas.Child("Inset");
    // The insets run left, bottom, right, top: 10 and 20 give the origin (20, 40), and the width
    // loses (10 + 30) * 2 = 80.
    inset.Stretch(10, 20, 30, 40);
    EXPECT_EQ(inset.rect().WorldRect(), (Rect{20, 40, 1920 - 80, 1080 - 120}));

    UiBuilder corner = canvas.Child("Corner");
    corner.At({1, 0}, {-10, 10}, {100, 50});
    EXPECT_EQ(corner.rect().WorldRect(), (Rect{1920 - 220, 20, 200, 100}));
}

TEST(UiBuilderTest, ControlsAreWiredToTheirGraphics) {
    UiBuilder canvas = UiBuilder::Canvas("Canvas");
    int clicks = 0;
    UiBuilder button = canvas.Child("Ok");
    button.Size(100, 40).Image(nullptr, Color::Blue()).Button([&] { ++clicks; });
    button.Child("Label").Stretch().Text("OK", 18);
    button.Get<Button>().Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Get<Button>().targetGraphic.get(), button.object().GetComponent<Graphic>());
    EXPECT_FALSE(button.object().GetChild(0)->GetComponent<Text>()->raycastTarget);  // labels let presses through
}

}  // namespace
}  // namespace engine::UI
