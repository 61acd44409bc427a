#include "engine/Input/ScriptedInput.h"

#include <algorithm>
#include <utility>

#include "engine/Input/FrameInput.h"

namespace engine {

void ScriptedInput::PlayNext(FrameInput& frame) {
    if (script.empty()) return;
    ScriptedFrame step = std::move(script.front());
    script.pop_front();
    if (step.touch) {
        const Touch& t = *step.touch;
        // The scripted position replaces the platform's mouse position, while the touch joins any
        // the platform delivered.
        frame.input.mousePosition = t.position;
        frame.input.touches.push_back(t);
        // The mouse mirrors the finger; it is up again on the release frame.
        frame.input.mouseButtons[0] = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }
    if (step.key) frame.input.keysHeld.push_back(*step.key);
    // This tests whether the step carries a value, not the value itself, so a queued false
    // (resume) gets through too.
    if (step.paused) frame.paused = step.paused;
    if (step.focused) frame.focused = step.focused;
    // A step can add a quit but cannot cancel the platform's.
    frame.quit = frame.quit || step.quit;
}

void ScriptedInput::QueueTouch(TouchPhase phase, glm::vec2 position, glm::vec2 delta) {
    ScriptedFrame f;
    f.touch = Touch{0, phase, position, delta};
    script.push_back(std::move(f));
}

void ScriptedInput::QueueTap(glm::vec2 position) {
    QueueTouch(TouchPhase::Began, position, {0.0f, 0.0f});
    QueueTouch(TouchPhase::Ended, position, {0.0f, 0.0f});
}

void ScriptedInput::QueueDrag(glm::vec2 from, glm::vec2 to, int frames) {
    // Zero or negative counts become one move, so the finger reaches the target before its
    // release.
    frames = std::max(1, frames);
    QueueTouch(TouchPhase::Began, from, {0.0f, 0.0f});
    glm::vec2 last = from;
    for (int i = 1; i <= frames; ++i) {
        // Computed from the start each time, so rounding does not build up. From x 0 to 30 in 3
        // frames the moves are at 10, 20 and 30, each with delta 10, and the drag takes five
        // frames in all.
        glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        QueueTouch(TouchPhase::Moved, p, p - last);
        last = p;
    }
    QueueTouch(TouchPhase::Ended, to, {0.0f, 0.0f});
}

void ScriptedInput::QueueKey(const std::string& name) {
    ScriptedFrame f;
    f.key = name;
    script.push_back(std::move(f));
}

void ScriptedInput::QueuePause(bool paused) {
    ScriptedFrame f;
    f.paused = paused;
    script.push_back(std::move(f));
}

void ScriptedInput::QueueFocus(bool focused) {
    ScriptedFrame f;
    f.focused = focused;
    script.push_back(std::move(f));
}

void ScriptedInput::QueueQuit() {
    ScriptedFrame f;
    f.quit = true;
    script.push_back(std::move(f));
}

}  // namespace engine
