#pragma once
// Backend: what the frame loop needs from a platform. Back ends only translate: platform events
// in as one FrameInput per frame, the frame out through Render and Present.
#include <optional>
#include <string>

#include "engine/Input/InputRecord.h"
#include "engine/Input/ScriptedInput.h"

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
    virtual void Render() = 0;                   // draws the scene as it is now
    virtual void Present() = 0;                  // shows the drawn frame
    virtual bool Screenshot(const std::string& pngPath) = 0;  // false when nothing can be captured
    virtual const char* Name() const = 0;
    // Automation input; a back end plays one queued frame on top of each frame's platform input.
    ScriptedInput& Scripted() { return scripted; }

protected:
    ScriptedInput scripted;
};

}  // namespace engine
