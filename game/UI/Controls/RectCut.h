#pragma once
// RectCut: slicing of GUI rectangles (top-left origin, y growing downward).
// Each operation changes the rect in place and returns the strip it cut off.

struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool operator==(const GuiRect&) const = default;
};

class RectCut {
public:
    static constexpr float LineHeight = 19;
    static constexpr float LineGap = 2;

    static float LinesHeight(int count);  // count lines of 19 units with 2 units between them

    static GuiRect CutTop(GuiRect& rect);  // one line
    static GuiRect CutTop(GuiRect& rect, float height);
    static GuiRect CutBottom(GuiRect& rect, float height);
    static GuiRect CutLeft(GuiRect& rect, float width);
    static GuiRect CutRight(GuiRect& rect, float width);

    static GuiRect ExtendTop(GuiRect& rect, float height);     // yMax grows
    static GuiRect ExtendBottom(GuiRect& rect, float height);  // y moves up, yMax stays
    static GuiRect ExtendRight(GuiRect& rect, float width);    // xMax grows
    static GuiRect ExtendLeft(GuiRect& rect, float width);     // x moves left, xMax stays
};
