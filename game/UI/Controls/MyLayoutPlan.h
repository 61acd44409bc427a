#pragma once
// MyLayoutPlan: the arithmetic of MyLayout, apart from the scene so it can be checked by table.
// Coordinates are from the rect's bottom-left corner with y upward; children have centred pivots.
#include <vector>

struct LayoutSize {
    float width = 0;
    float height = 0;
};

struct LayoutPoint {
    float x = 0;
    float y = 0;
};

enum class LayoutDirection { Horizontal = 0, Vertical = 1 };
enum class HorizontalAligment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAligment { Top = 0, Middle = 1, Bottom = 2 };

struct LayoutSettings {
    LayoutDirection direction = LayoutDirection::Horizontal;
    HorizontalAligment horizontal = HorizontalAligment::Left;
    VerticalAligment vertical = VerticalAligment::Top;
    LayoutPoint centerOffset;
    LayoutPoint spacing;  // x: gap in a row, y: gap in a column
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    bool verticalResize = false;
    bool horizontalResize = false;
};

struct LayoutResult {
    LayoutSize rectSize;                // the rect's size after the optional resize
    std::vector<LayoutPoint> positions; // anchored positions of the children, in order
};

// Lays out the given (active) children inside a rect of size `rect`.
LayoutResult PlanLayout(const LayoutSettings& settings, LayoutSize rect, const std::vector<LayoutSize>& children);
