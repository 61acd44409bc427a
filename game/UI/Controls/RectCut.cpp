/*
 * Cuts strips off a rectangle's edges or grows it outward, leaving the opposite edge in place. A
 * cut is limited to what is left, so successive cuts divide a rect without overlap; an extension
 * has no such limit.
 */
#include "game/UI/Controls/RectCut.h"

#include <algorithm>

// Gaps lie only between lines: 3 lines give 19 * 3 + (2 * 3 - 2) = 61.
float RectCut::LinesHeight(int count) { return LineHeight * count + (LineGap * count - LineGap); }

GuiRect RectCut::CutTop(GuiRect& rect) { return CutTop(rect, LineHeight); }

GuiRect RectCut::CutTop(GuiRect& rect, float height) {
    // Cutting 30 from a rect at y 10 with height 20 ends at min(30, 40) = 30: the strip is 20 high
    // and the rect is left empty at y 30.
    float end = std::min(rect.yMax(), rect.y + height);
    GuiRect strip{rect.x, rect.y, rect.width, end - rect.y};
    // Read before y moves, because yMax() is computed from y and height.
    float yMax = rect.yMax();
    rect.y = end;
    rect.height = yMax - end;
    return strip;
}

GuiRect RectCut::CutBottom(GuiRect& rect, float height) {
    float start = std::max(rect.y, rect.yMax() - height);
    GuiRect strip{rect.x, start, rect.width, rect.yMax() - start};
    rect.height = start - rect.y;
    return strip;
}

GuiRect RectCut::CutLeft(GuiRect& rect, float width) {
    float end = std::min(rect.xMax(), rect.x + width);
    GuiRect strip{rect.x, rect.y, end - rect.x, rect.height};
    float xMax = rect.xMax();
    rect.x = end;
    rect.width = xMax - end;
    return strip;
}

GuiRect RectCut::CutRight(GuiRect& rect, float width) {
    float start = std::max(rect.x, rect.xMax() - width);
    GuiRect strip{start, rect.y, rect.xMax() - start, rect.height};
    rect.width = start - rect.x;
    return strip;
}

GuiRect RectCut::ExtendTop(GuiRect& rect, float height) {
    // Built before the height grows, so that the strip starts at the old yMax.
    GuiRect strip{rect.x, rect.yMax(), rect.width, height};
    rect.height += height;
    return strip;
}

GuiRect RectCut::ExtendBottom(GuiRect& rect, float height) {
    rect.y -= height;
    rect.height += height;
    return GuiRect{rect.x, rect.y, rect.width, height};
}

GuiRect RectCut::ExtendRight(GuiRect& rect, float width) {
    GuiRect strip{rect.xMax(), rect.y, width, rect.height};
    rect.width += width;
    return strip;
}

GuiRect RectCut::ExtendLeft(GuiRect& rect, float width) {
    rect.x -= width;
    rect.width += width;
    return GuiRect{rect.x, rect.y, width, rect.height};
}
