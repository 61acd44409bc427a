#pragma once
// Backend: what the frame loop needs from a platform. Back ends only translate: platform events
// in as one FrameInput per frame, the frame's draw list out through Render and Present. The
// frame loop plays the scripted input on top of the platform's and hands over the draw data.
#include <optional>
#include <string>

#include "engine/Input/InputRecord.h"
#include "engine/Input/ScriptedInput.h"
#include "engine/Render/DrawList.h"

namespace engine {

struct FrameInput {
    InputRecord input;
    float deltaSeconds = 0.0f;    // real time since the previous frame
    std::optional<bool> paused;   // the app went to (true) or came back from (false) the background
    std::optional<bool> focused;  // focus gained or lost
    bool quit = false;            // the platform asks the program to end
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init() = 0;                     // false: the back end cannot run; the message is logged
    virtual void Shutdown() = 0;
    virtual void NewFrame(FrameInput& frame) = 0;  // pumps platform events into frame
    virtual void Render(const DrawList& frame) = 0;  // draws the frame's draw list (kept until the next)
    virtual void Present() = 0;                  // shows the drawn frame
    virtual bool Screenshot(const std::string& pngPath) = 0;  // false when nothing can be captured
    virtual const char* Name() const = 0;
    // Automation input; the frame loop plays one queued frame on top of each frame's platform input.
    ScriptedInput& Scripted() { return scripted; }

protected:
    ScriptedInput scripted;
};

}  // namespace engine
