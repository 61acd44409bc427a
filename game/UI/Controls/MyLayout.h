#pragma once
// MyLayout: stacks the active children of its UI rect in a row or a column, with alignment,
// spacing, paddings and optional fitting of its own size (MyLayoutPlan holds the arithmetic).
// With autoRefresh it lays out again whenever the number of children changes.
#include "game/UI/Controls/MyLayoutPlan.h"
#include "engine/Scene/Component.h"

class MyLayout : public engine::Component {
public:
    using HorizontalAligment = ::HorizontalAligment;
    using VerticalAligment = ::VerticalAligment;

    LayoutDirection layoutDirection = LayoutDirection::Horizontal;
    HorizontalAligment horizontalAligment = HorizontalAligment::Left;
    VerticalAligment verticalAligment = VerticalAligment::Top;
    LayoutPoint centerOffset;
    LayoutPoint spacing;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    bool verticalResize = false;
    bool horizontalResize = false;
    bool autoRefresh = false;

    void RefreshLayout();

protected:
    void Awake() override;
    void Update() override;

private:
    LayoutSettings Settings() const;

    size_t childCount = 0;
};
