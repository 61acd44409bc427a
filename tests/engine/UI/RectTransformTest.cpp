/*
 * Checks where a RectTransform ends up in the world, given its anchors, pivot, position and size
 * delta. Most tests hang a child under a 200 x 100 root at the origin, set its fields and read
 * WorldRect, so expected values can be worked out by hand with y up. Later tests add nesting, a
 * scaled canvas that follows the screen size, rotation and a change of parent.
 */
#include <gtest/gtest.h>

#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RectTransform.h"

namespace engine::UI {
namespace {

// A plain UI root of 200 x 100 with its bottom-left corner at the origin.
RectTransform& MakeParent(glm::vec2 size = {200, 100}) {
    // Without a parent there is nothing to anchor to, so the size delta is the size itself, and
    // the corner pivot puts the bottom left at the anchored position.
    SceneObject& o = SceneObject::Create<RectTransform>("Parent");
    auto& rt = *o.GetTransform<RectTransform>();
    rt.pivot = {0, 0};
    rt.anchoredPosition = {0, 0};
    rt.sizeDelta = size;
    return rt;
}

RectTransform& MakeChild(RectTransform& parent, const char* name = "Child") {
    return *SceneObject::Create<RectTransform>(name, &parent.sceneObject()).GetTransform<RectTransform>();
}

TEST(RectTransformTest, PlacesByAnchorsPivotAndOffsets) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // The size is the anchor span times the parent size plus the size delta, and the pivot sits at
    // the anchor point plus the position. For "centre, moved" that is (100, 50) + (10, -5) = (110,
    // 45), less half of 50 x 20, giving (85, 35). For "stretch, shrunk" the size is 200 - 20 by
    // 100 - 10, which leaves 10 and 5 free on each side.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {75, 40, 50, 20}},
        {"centre, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {50, 20}, {85, 35, 50, 20}},
        {"centre anchor, corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 0}, {20, 20}, {110, 50, 20, 20}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 200, 100}},
        {"stretch, shrunk", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 180, 90}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 10}, {5, 5, 30, 10}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 10}, {165, 85, 30, 10}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 20}, {0, 80, 200, 20}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        // A new parent and child for each case, so no field carries over from the one before.
        RectTransform& parent = MakeParent();
        RectTransform& child = MakeChild(parent);
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.position;
        child.sizeDelta = c.size;
        EXPECT_EQ(child.WorldRect(), c.expected) << c.what;
        EXPECT_EQ(child.size(), c.expected.size()) << c.what;
    }
}

TEST(RectTransformTest, OffsetsInsetAStretchedRect) {
    RectTransform& parent = MakeParent();
    RectTransform& child = MakeChild(parent);
    child.Stretch();
    // The first offset is measured from the parent's bottom left and the second from its top
    // right. The edges are therefore 10 and 200 - 20 = 180 across, 5 and 100 - 15 = 85 up, a size
    // of 170 x 80.
    child.SetOffsets({10, 5}, {-20, -15});
    EXPECT_EQ(child.WorldRect(), (Rect{10, 5, 170, 80}));
    EXPECT_EQ(child.offsetMin(), glm::vec2(10, 5));
    EXPECT_EQ(child.offsetMax(), glm::vec2(-20, -15));
}

TEST(RectTransformTest, NestedStretchFollowsTheParentSize) {
    RectTransform& parent = MakeParent({400, 300});
    RectTransform& middle = MakeChild(parent, "Middle");
    middle.SetAnchors({0, 0}, {0.5f, 1});  // left half
    middle.sizeDelta = {0, 0};
    middle.anchoredPosition = {0, 0};
    RectTransform& inner = MakeChild(middle, "Inner");
    // Stretched across but pinned to half height: the middle is 200 x 300, so the width is 200 -
    // 20 = 180 starting at x 10, and 40 units around y 150 start at 130.
    inner.SetAnchors({0, 0.5f}, {1, 0.5f});
    inner.sizeDelta = {-20, 40};
    EXPECT_EQ(inner.WorldRect(), (Rect{10, 130, 180, 40}));

    parent.sizeDelta = {800, 300};  // the parent grows: the stretched children follow at once
    // The middle is now 400 wide, so the inner rect is 380. No layout call comes between, so sizes
    // must be worked out from the parent when they are read.
    EXPECT_EQ(inner.WorldRect(), (Rect{10, 130, 380, 40}));
}

TEST(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    RectTransform& parent = MakeParent();
    RectTransform& child = MakeChild(parent);
    child.SetAnchors({0, 0}, {1, 0});
    // The anchors already span the parent's 200 units, so a width of 150 means a size delta of
    // -50. Vertically they coincide, so there the delta is the size, 30.
    child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 150);
    child.SetSizeWithCurrentAnchors(RectAxis::Vertical, 30);
    EXPECT_EQ(child.size(), glm::vec2(150, 30));
    EXPECT_EQ(child.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(child.anchorMax, glm::vec2(1, 0));
}

TEST(RectTransformTest, RootCanvasCoversTheScreenInScaledUnits) {
    Screen::SetSize(1280, 720);
    SceneObject& root = SceneObject::Create<RectTransform>("Canvas");
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    // Two pixels per unit, so the 1280 x 720 screen is 640 x 360 units for everything under the
    // canvas.
    scaler.scaleFactor = 2.0f;
    auto& canvasRect = *root.GetTransform<RectTransform>();
    EXPECT_EQ(canvasRect.size(), glm::vec2(640, 360));

    RectTransform& corner = MakeChild(canvasRect);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.pivot = {1, 1};
    corner.sizeDelta = {100, 50};
    // World space is screen pixels from the bottom-left: a 100 x 50 unit box is 200 x 100 pixels.
    EXPECT_EQ(corner.WorldRect(), (Rect{1080, 620, 200, 100}));
    auto c = corner.GetWorldCorners();
    EXPECT_EQ(glm::vec2(c[0]), glm::vec2(1080, 620));  // bottom-left
    EXPECT_EQ(glm::vec2(c[1]), glm::vec2(1080, 720));  // top-left
    EXPECT_EQ(glm::vec2(c[2]), glm::vec2(1280, 720));  // top-right
    EXPECT_EQ(glm::vec2(c[3]), glm::vec2(1280, 620));  // bottom-right

    // The box keeps its 200 x 100 pixels, so its left edge goes to 1920 - 200 = 1720 and its
    // bottom to 1080 - 100 = 980.
    Screen::SetSize(1920, 1080);  // a resize moves the corner with the screen
    EXPECT_EQ(corner.WorldRect(), (Rect{1720, 980, 200, 100}));
}

TEST(RectTransformTest, RotatedRectHitsOnlyInsideItsOwnShape) {
    RectTransform& parent = MakeParent();
    RectTransform& child = MakeChild(parent);
    child.sizeDelta = {100, 10};
    child.SetLocalEulerAngles({0, 0, 90});  // now standing: 10 wide, 100 tall around (100, 50)
    EXPECT_TRUE(child.ContainsWorldPoint({100, 95}));
    // This point lies inside the rect as it was before the turn, x 50 to 150, so a test that
    // ignored the rotation would accept it. The point above is the opposite case.
    EXPECT_FALSE(child.ContainsWorldPoint({140, 50}));
}

}  // namespace
}  // namespace engine::UI

namespace engine::UI {
namespace {

TEST(RectTransformMoveTest, ReparentingKeepsTheWorldPlace) {
    RectTransform& a = MakeParent({200, 100});
    RectTransform& b = MakeParent({400, 400});
    // The new parent's centre is at (500, 250), far from the old one's (100, 50), so the child's
    // anchored position has to be worked out anew to keep its place.
    b.anchoredPosition = {300, 50};
    RectTransform& child = MakeChild(a);
    child.sizeDelta = {20, 20};
    child.anchoredPosition = {10, 5};
    Rect before = child.WorldRect();
    child.SetParent(&b, true);
    // The pivot was at (100, 50) + (10, 5) = (110, 55), so the rect stays at (100, 45) with size
    // 20 x 20.
    EXPECT_EQ(child.WorldRect(), before);
    child.SetPosition({0, 0, 0});  // the pivot (centre) moves to the world origin
    EXPECT_EQ(child.WorldRect(), (Rect{-10, -10, 20, 20}));
}

}  // namespace
}  // namespace engine::UI
