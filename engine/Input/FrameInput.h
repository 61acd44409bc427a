#pragma once
// FrameInput: what one frame starts from: the back end's input record and platform events, with
// the frame loop's scripted input played on top.
#include <optional>

#include "engine/Input/InputRecord.h"

namespace engine {

struct FrameInput {
    InputRecord input;
    float deltaSeconds = 0.0f;    // real time since the previous frame
    std::optional<bool> paused;   // the app went to (true) or came back from (false) the background
    std::optional<bool> focused;  // focus gained or lost
    bool quit = false;            // the platform asks the program to end
};

}  // namespace engine
