#pragma once
// ImmediateGui: the least of an immediate-mode GUI, for debug panels drawn from code each frame.
//
// A component calls it in its GUI pass (LateUpdate): BeginArea, then labels, buttons and
// spaces stacked top to bottom (left to right inside a horizontal group), then EndArea. Nothing
// is kept between frames: the quads of the frame go over the canvases below PanelSortingOrder
// (the HUD and the screens under the popups) and under the others when the scene renderer takes
// them, and a button reports the pointer pressed on it this frame. Positions are screen pixels,
// (0, 0) at the top left.
#include <string>
#include <vector>

#include "engine/Render/DrawList.h"

namespace engine {

class ImmediateGui {
public:
    static constexpr int FontSize = 15;
    static constexpr float LineHeight = 22;  // a label's row
    static constexpr float Padding = 8;      // inside an area
    static constexpr int PanelSortingOrder = 10;  // canvases from this order up draw over the panels

    static void BeginArea(const PixelRect& area, bool box = true);  // box: the skin's panel behind
    static void EndArea();
    static void BeginVertical() {}  // areas stack vertically already
    static void EndVertical() {}
    static void BeginHorizontal();
    static void EndHorizontal();
    static void Label(const std::string& text);
    static bool Button(const std::string& text, float height);  // true when pressed this frame
    static void Space(float pixels);

    static std::vector<UiQuad> TakeFrame();  // the quads drawn since the last call
    // Off for a frame nobody draws (headless): items are placed and buttons answer as ever, but
    // no quads or text are made. The frame loop sets it at the start of each frame.
    static void SetDrawing(bool drawing);
    static PixelRect LastRect();             // of the last label or button, for tests
};

}  // namespace engine
