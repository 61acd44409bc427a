#include "engine/UI/ImmediateGui.h"

#include <algorithm>

#include "engine/Core/Context.h"
#include "engine/Platform/Screen.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/Text.h"
#include "engine/UI/UiPointer.h"

namespace engine {

namespace {

const Color BoxColor{0.08f, 0.09f, 0.1f, 0.82f};
const Color ButtonColor{0.32f, 0.34f, 0.37f, 1.0f};
const Color ButtonHoverColor{0.42f, 0.45f, 0.49f, 1.0f};
const Color TextColor{0.95f, 0.95f, 0.95f, 1.0f};

struct Area {
    PixelRect rect;
    glm::vec2 cursor{0.0f};  // top left of the next item
    bool horizontal = false;
    float rowHeight = 0;     // of the horizontal group so far
};

struct GuiState {
    std::vector<UiQuad> quads;
    std::vector<Area> areas;
    PixelRect last;
    bool drawing = true;
};
GuiState& State() { return Context::Current().Get<GuiState>(); }

// Where the next item of that height goes; a horizontal group shares the row.
PixelRect Place(float width, float height) {
    GuiState& s = State();
    // An item outside any area opens one over the whole screen, with its cursor at the corner and
    // no padding. It stays on the stack for the items that follow.
    if (s.areas.empty()) s.areas.push_back(Area{{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}});
    Area& a = s.areas.back();
    // Cuts the item at the area's inner right edge. In an area at x 0 and 200 wide that edge is
    // 192, so items of 80 take 8 to 88 and 88 to 168, and a third gets only 24. In a full row the
    // width ends at 0, never below.
    if (a.horizontal) width = std::min(width, a.rect.x + a.rect.width - ImmediateGui::Padding - a.cursor.x);
    PixelRect r{a.cursor.x, a.cursor.y, std::max(width, 0.0f), height};
    if (a.horizontal) {
        a.cursor.x += r.width;
        a.rowHeight = std::max(a.rowHeight, height);
    } else {
        a.cursor.y += height;
    }
    s.last = r;
    return r;
}

float ItemWidth() {
    GuiState& s = State();
    if (s.areas.empty()) return static_cast<float>(Screen::width());
    const Area& a = s.areas.back();
    // How many items will share the row is not known yet, so each asks for a fixed width.
    return a.horizontal ? 80.0f : a.rect.width - 2 * ImmediateGui::Padding;
}

void DrawText(const std::string& text, const PixelRect& rect, TextAnchor anchor) {
    if (!State().drawing) return;
    auto font = UI::Text::DefaultFont();
    if (!font) return;
    TextSettings settings;
    settings.fontSize = ImmediateGui::FontSize;
    settings.color = TextColor;
    settings.alignment = anchor;
    settings.wrap = false;
    settings.richText = false;
    TextLayout::AppendQuads(TextLayout::Layout(*font, text, settings, rect), State().quads, &rect);
}

// The pointer in screen pixels from the top left.
glm::vec2 PointerOnScreen(const UI::PointerSample& p) { return {p.position.x, static_cast<float>(Screen::height()) - p.position.y}; }

}  // namespace

void ImmediateGui::BeginArea(const PixelRect& area, bool box) {
    GuiState& s = State();
    if (box && s.drawing) s.quads.push_back(UiQuad::Rect(area, BoxColor));
    s.areas.push_back(Area{area, {area.x + ImmediateGui::Padding, area.y + ImmediateGui::Padding}});
}

void ImmediateGui::EndArea() {
    GuiState& s = State();
    if (!s.areas.empty()) s.areas.pop_back();
}

void ImmediateGui::BeginHorizontal() {
    GuiState& s = State();
    if (s.areas.empty()) return;
    Area& a = s.areas.back();
    a.horizontal = true;
    a.rowHeight = 0;
}

void ImmediateGui::EndHorizontal() {
    GuiState& s = State();
    if (s.areas.empty() || !s.areas.back().horizontal) return;
    Area& a = s.areas.back();
    a.horizontal = false;
    // Returns to the left inner edge below the tallest item: a label of 22 beside a button of 30
    // moves the cursor down by 30.
    a.cursor = {a.rect.x + ImmediateGui::Padding, a.cursor.y + a.rowHeight};
}

void ImmediateGui::Label(const std::string& text) {
    const PixelRect r = Place(ItemWidth(), LineHeight);
    DrawText(text, r, TextAnchor::MiddleLeft);
}

bool ImmediateGui::Button(const std::string& text, float height) {
    const PixelRect r = Place(ItemWidth(), height);
    const UI::PointerSample pointer = UI::UiPointer::Sample();
    const glm::vec2 at = PointerOnScreen(pointer);
    const bool over = r.Contains(at);
    if (State().drawing) State().quads.push_back(UiQuad::Rect(r, over ? ButtonHoverColor : ButtonColor));
    DrawText(text, r, TextAnchor::MiddleCenter);
    return over && pointer.pressed;
}

// A negative amount counts as 0, so the cursor cannot move back over earlier items.
void ImmediateGui::Space(float pixels) { Place(0, std::max(pixels, 0.0f)); }

std::vector<UiQuad> ImmediateGui::TakeFrame() {
    GuiState& s = State();
    std::vector<UiQuad> out = std::move(s.quads);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // frame.
    s.quads.clear();
    s.areas.clear();
    return out;
}

PixelRect ImmediateGui::LastRect() { return State().last; }

void ImmediateGui::SetDrawing(bool drawing) { State().drawing = drawing; }

}  // namespace engine
