#pragma once
// SdlEventTranslator: SDL events into PlatformEvent records. The mouse's left button acts as a
// finger; SDL's touch-made mouse events and mouse-made touch events are dropped so nothing
// counts twice. Pause and focus are reported once per change.
#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Backends/Sdl/PlatformEvents.h"

union SDL_Event;

namespace engine {

class SdlEventTranslator {
public:
    void SetSizes(glm::ivec2 window, glm::ivec2 drawable);  // scales mouse positions to pixels
    void Translate(const SDL_Event& event, PlatformEvents& record);

private:
    int AcquirePointer();
    void ReleasePointer(int id);
    glm::vec2 MousePixels(int x, int y) const;
    void SetPaused(bool paused, PlatformEvents& record);

    glm::ivec2 windowSize{1};
    glm::ivec2 drawableSize{1};
    std::vector<bool> pointerInUse;
    int mousePointer = -1;                 // while the left button is down
    glm::vec2 mousePosition{0.0f};
    std::map<int64_t, int> fingerPointers;  // SDL finger id -> pointer id
    bool paused = false;
};

}  // namespace engine
