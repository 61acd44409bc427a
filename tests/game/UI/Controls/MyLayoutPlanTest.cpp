// Where MyLayout puts its children, case by case.
#include <gtest/gtest.h>

#include <vector>

#include "game/UI/Controls/MyLayoutPlan.h"
#include "game/UI/Controls/RectCut.h"

namespace {

using D = LayoutDirection;
using H = HorizontalAligment;
using V = VerticalAligment;

LayoutSettings Settings(D d, H h, V v, float padding, LayoutPoint spacing) {
    LayoutSettings s;
    s.direction = d;
    s.horizontal = h;
    s.vertical = v;
    s.paddingLeft = s.paddingRight = s.paddingTop = s.paddingBottom = padding;
    s.spacing = spacing;
    return s;
}

struct PlacementCase {
    const char* name;
    LayoutSettings settings;
    LayoutSize rect;
    std::vector<LayoutSize> children;
    std::vector<LayoutPoint> centres;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, PutsCentresAt) {
    const auto& c = GetParam();
    LayoutResult r = PlanLayout(c.settings, c.rect, c.children);
    ASSERT_EQ(r.positions.size(), c.centres.size());
    for (size_t i = 0; i < c.centres.size(); ++i) {
        EXPECT_FLOAT_EQ(r.positions[i].x, c.centres[i].x) << "child " << i;
        EXPECT_FLOAT_EQ(r.positions[i].y, c.centres[i].y) << "child " << i;
    }
}

// Children 100 x 20 and 80 x 30, paddings 10, in a 200 x 100 rect unless said otherwise.
const std::vector<LayoutSize> Two{{100, 20}, {80, 30}};

INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    testing::Values(
        PlacementCase{"ColumnLeftTop", Settings(D::Vertical, H::Left, V::Top, 10, {0, 5}), {200, 100}, Two,
                      {{60, 80}, {50, 50}}},
        // Ht = 20 + 30 + 5 + 20 = 75: the first top edge is at Ht + pb = 85.
        PlacementCase{"ColumnBottomStartsAtContentPlusBottomPadding",
                      Settings(D::Vertical, H::Center, V::Bottom, 10, {0, 5}), {200, 100}, Two,
                      {{110, 75}, {110, 45}}},
        PlacementCase{"ColumnRightMiddle", Settings(D::Vertical, H::Right, V::Middle, 10, {0, 5}), {200, 100}, Two,
                      {{140, 67.5f}, {150, 37.5f}}},
        // Wt = 100 + 80 + 4 + 20 = 204 in a 300 wide rect: starts at 300 - 204 - 10 = 86.
        PlacementCase{"RowRightEndsAtWidthMinusLeftAndTwiceRight",
                      Settings(D::Horizontal, H::Right, V::Top, 10, {4, 0}), {300, 100}, Two,
                      {{136, 90}, {230, 85}}},
        PlacementCase{"RowCenterMiddle", Settings(D::Horizontal, H::Center, V::Middle, 10, {4, 0}), {300, 100}, Two,
                      {{108, 50}, {202, 50}}},
        PlacementCase{"RowLeftBottomIgnoresPaddingVertically",
                      Settings(D::Horizontal, H::Left, V::Bottom, 10, {4, 0}), {300, 100}, Two,
                      {{60, 10}, {154, 15}}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(MyLayoutPlan, CenterOffsetMovesTheStart) {
    LayoutSettings s = Settings(D::Vertical, H::Left, V::Top, 10, {0, 5});
    s.centerOffset = {3, -4};
    LayoutResult r = PlanLayout(s, {200, 100}, Two);
    EXPECT_FLOAT_EQ(r.positions[0].x, 63);
    EXPECT_FLOAT_EQ(r.positions[0].y, 76);
}

TEST(MyLayoutPlan, ResizeFitsTheContent) {
    LayoutSettings row = Settings(D::Horizontal, H::Left, V::Top, 10, {4, 0});
    row.horizontalResize = row.verticalResize = true;
    LayoutResult r = PlanLayout(row, {300, 100}, Two);
    EXPECT_FLOAT_EQ(r.rectSize.width, 204);
    EXPECT_FLOAT_EQ(r.rectSize.height, 50);

    LayoutSettings column = Settings(D::Vertical, H::Left, V::Top, 10, {0, 5});
    column.horizontalResize = column.verticalResize = true;
    r = PlanLayout(column, {300, 100}, Two);
    EXPECT_FLOAT_EQ(r.rectSize.width, 120);
    EXPECT_FLOAT_EQ(r.rectSize.height, 75);
}

TEST(MyLayoutPlan, EmptyRowResizesToPaddingsLessOneGap) {
    LayoutSettings row = Settings(D::Horizontal, H::Left, V::Top, 10, {4, 0});
    row.horizontalResize = true;
    EXPECT_FLOAT_EQ(PlanLayout(row, {300, 100}, {}).rectSize.width, 16);
}

TEST(RectCut, LinesHeight) {
    EXPECT_FLOAT_EQ(RectCut::LinesHeight(1), 19);
    EXPECT_FLOAT_EQ(RectCut::LinesHeight(3), 61);
}

TEST(RectCut, CutsReturnTheStripAndShrinkTheRect) {
    GuiRect r{0, 0, 100, 50};
    EXPECT_EQ(RectCut::CutTop(r), (GuiRect{0, 0, 100, 19}));
    EXPECT_EQ(r, (GuiRect{0, 19, 100, 31}));
    EXPECT_EQ(RectCut::CutBottom(r, 10), (GuiRect{0, 40, 100, 10}));
    EXPECT_EQ(r, (GuiRect{0, 19, 100, 21}));
    EXPECT_EQ(RectCut::CutLeft(r, 30), (GuiRect{0, 19, 30, 21}));
    EXPECT_EQ(r, (GuiRect{30, 19, 70, 21}));
    EXPECT_EQ(RectCut::CutRight(r, 20), (GuiRect{80, 19, 20, 21}));
    EXPECT_EQ(r, (GuiRect{30, 19, 50, 21}));
    // A cut larger than the rect takes all of it and leaves nothing.
    EXPECT_EQ(RectCut::CutTop(r, 500), (GuiRect{30, 19, 50, 21}));
    EXPECT_EQ(r, (GuiRect{30, 40, 50, 0}));
}

TEST(RectCut, ExtendsGrowTheRect) {
    GuiRect r{10, 10, 20, 20};
    RectCut::ExtendTop(r, 5);
    EXPECT_EQ(r, (GuiRect{10, 10, 20, 25}));
    RectCut::ExtendBottom(r, 5);
    EXPECT_EQ(r, (GuiRect{10, 5, 20, 30}));
    RectCut::ExtendRight(r, 5);
    EXPECT_EQ(r, (GuiRect{10, 5, 25, 30}));
    RectCut::ExtendLeft(r, 5);
    EXPECT_EQ(r, (GuiRect{5, 5, 30, 30}));
}

}  // namespace
