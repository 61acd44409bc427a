#pragma once
// Backend: what the frame loop needs from a platform: a window and its events (one FrameInput
// per frame, Present, Screenshot) and a renderer (Render draws the frame's draw list). Back ends
// only translate; the frame loop plays the scripted input on top of the platform's.
#include <string>

#include "engine/Input/FrameInput.h"
#include "engine/Render/DrawList.h"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    // --- Platform -----------------------------------------------------------------------------
    virtual bool Init() = 0;                     // false: the back end cannot run; the message is logged
    virtual void Shutdown() = 0;
    virtual void NewFrame(FrameInput& frame) = 0;  // pumps platform events into frame
    virtual void Present() = 0;                  // shows the drawn frame
    virtual bool Screenshot(const std::string& pngPath) = 0;  // false when nothing can be captured
    virtual const char* Name() const = 0;
    // --- Renderer -----------------------------------------------------------------------------
    virtual void Render(const DrawList& frame) = 0;  // draws the frame's draw list (kept until the next)
    virtual bool WantsDrawList() const { return true; }  // false: no list is built, Render is not called
};

}  // namespace engine
