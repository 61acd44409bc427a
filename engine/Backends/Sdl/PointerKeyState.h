#pragma once
// PointerKeyState: turns one frame's platform events into the frame loop's input record.
//
// Pointers (fingers, and the left mouse button as pointer 0) become touches with phases;
// pointer 0 also drives the mouse, as on the headless back end. Positions become pixels from
// the bottom-left. A press and release, or a key down and up, inside one frame are spread over
// two frames so the frame loop sees both.
#include <map>
#include <set>
#include <string>

#include "engine/Backends/Sdl/PlatformEvents.h"
#include "engine/Input/FrameInput.h"

namespace engine {

class PointerKeyState {
public:
    // events: this frame's, in arrival order; screenHeight: drawable pixels, for the y flip.
    void Translate(const PlatformEvents& events, int screenHeight, FrameInput& frame);

private:
    struct Pointer {
        glm::vec2 position{0.0f};
        glm::vec2 previous{0.0f};
        bool began = false;
        bool released = false;  // up arrived; Ended is reported in a frame after Began
    };
    void BeginFrame();
    void Apply(const PlatformEvent& event, float screenHeight, FrameInput& frame);
    void FillPointers(FrameInput& frame);
    void FillKeys(const PlatformEvents& events, FrameInput& frame);

    std::map<int, Pointer> pointers;
    glm::vec2 mouse{0.0f};
    std::set<std::string> keysHeld;
    std::set<std::string> keysReleasing;  // released; held until the frame after their press
};

}  // namespace engine
