#include "game/UI/Controls/MyLayoutPlan.h"

#include <algorithm>

namespace {

struct Content {
    float sumW = 0, sumH = 0, maxW = 0, maxH = 0;
    float totalW = 0, totalH = 0;  // Wt and Ht
};

Content Measure(const LayoutSettings& s, const std::vector<LayoutSize>& children) {
    Content c;
    for (const auto& child : children) {
        c.sumW += child.width;
        c.sumH += child.height;
        c.maxW = std::max(c.maxW, child.width);
        c.maxH = std::max(c.maxH, child.height);
    }
    float gaps = static_cast<float>(children.size()) - 1;
    c.totalW = c.sumW + s.spacing.x * gaps + s.paddingLeft + s.paddingRight;
    c.totalH = c.sumH + s.spacing.y * gaps + s.paddingTop + s.paddingBottom;
    return c;
}

LayoutSize Resize(const LayoutSettings& s, LayoutSize rect, const Content& c) {
    bool row = s.direction == LayoutDirection::Horizontal;
    if (s.horizontalResize) rect.width = row ? c.totalW : c.maxW + s.paddingLeft + s.paddingRight;
    if (s.verticalResize) rect.height = row ? c.maxH + s.paddingTop + s.paddingBottom : c.totalH;
    return rect;
}

// Start point and half-size factors; the asymmetric entries are the shipped behaviour.
void StartPoint(const LayoutSettings& s, LayoutSize r, const Content& c, LayoutPoint& start, LayoutPoint& factor) {
    const float W = r.width, H = r.height;
    if (s.direction == LayoutDirection::Vertical) {
        switch (s.horizontal) {
            case HorizontalAligment::Left: start.x = s.paddingLeft; factor.x = 1; break;
            case HorizontalAligment::Center: start.x = s.paddingLeft + W / 2; factor.x = 0; break;
            case HorizontalAligment::Right: start.x = W - s.paddingRight; factor.x = -1; break;
        }
        factor.y = 1;
        switch (s.vertical) {
            case VerticalAligment::Top: start.y = H - s.paddingTop; break;
            case VerticalAligment::Middle: start.y = (c.totalH + H) / 2 - s.paddingTop; break;
            case VerticalAligment::Bottom: start.y = c.totalH + s.paddingBottom; break;
        }
    } else {
        factor.x = 1;
        switch (s.horizontal) {
            case HorizontalAligment::Left: start.x = s.paddingLeft; break;
            case HorizontalAligment::Center: start.x = s.paddingLeft + (W - c.totalW) / 2; break;
            case HorizontalAligment::Right: start.x = W - c.totalW - s.paddingRight; break;
        }
        switch (s.vertical) {
            case VerticalAligment::Top: start.y = H; factor.y = 1; break;
            case VerticalAligment::Middle: start.y = H / 2; factor.y = 0; break;
            case VerticalAligment::Bottom: start.y = 0; factor.y = -1; break;
        }
    }
    start.x += s.centerOffset.x;
    start.y += s.centerOffset.y;
}

}  // namespace

LayoutResult PlanLayout(const LayoutSettings& settings, LayoutSize rect, const std::vector<LayoutSize>& children) {
    Content content = Measure(settings, children);
    LayoutResult result;
    result.rectSize = Resize(settings, rect, content);
    LayoutPoint cursor, factor;
    StartPoint(settings, result.rectSize, content, cursor, factor);
    bool row = settings.direction == LayoutDirection::Horizontal;
    for (const auto& child : children) {
        result.positions.push_back({cursor.x + factor.x * child.width / 2, cursor.y - factor.y * child.height / 2});
        if (row) {
            cursor.x += child.width + settings.spacing.x;
        } else {
            cursor.y -= child.height + settings.spacing.y;
        }
    }
    return result;
}
