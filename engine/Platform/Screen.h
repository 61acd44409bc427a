#pragma once
// Screen: the size of the drawing surface in pixels, set by the back end.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height, float dpi = 160.0f);  // for back ends
};

}  // namespace engine
