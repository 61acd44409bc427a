/*
 * Keeps the surface size and density in the current Context, with a portrait default until SetSize
 * replaces it.
 */
#include "engine/Platform/Screen.h"

#include "engine/Core/Context.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 160.0f;
};
ScreenState& State() { return Context::Current().Get<ScreenState>(); }
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetSize(int width, int height, float dpi) {
    ScreenState& s = State();
    // Zero or negative sizes become 1, so neither dimension reads back below 1.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.dpi = dpi;
}

}  // namespace engine
