#pragma once
// ScriptedInput: input queued by automation scripts and played one frame at a time by the frame
// loop (Frame::Scripted), on top of whatever the platform delivered that frame.
#include <deque>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Input/InputRecord.h"

namespace engine {

struct FrameInput;

class ScriptedInput {
public:
    void QueueTap(glm::vec2 position);                         // press frame, release frame
    void QueueDrag(glm::vec2 from, glm::vec2 to, int frames);  // press, `frames` moves, release
    void QueueKey(const std::string& name);                    // held for one frame
    void QueuePause(bool paused);
    void QueueFocus(bool focused);
    void QueueQuit();
    size_t QueuedFrames() const { return script.size(); }      // frames of input still to play

    // Merges the next queued frame into frame; the scripted finger also moves the mouse.
    void PlayNext(FrameInput& frame);

private:
    struct ScriptedFrame {
        std::optional<Touch> touch;
        std::optional<std::string> key;
        std::optional<bool> paused;
        std::optional<bool> focused;
        bool quit = false;
    };
    void QueueTouch(TouchPhase phase, glm::vec2 position, glm::vec2 delta);

    std::deque<ScriptedFrame> script;
};

}  // namespace engine
