#include "engine/Backends/Headless/HeadlessBackend.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Scene3D/SceneRenderer.h"

namespace engine {

bool HeadlessBackend::Init() {
    Log::Info("HEADLESS: started, fixed step 1/60 s");
    return recorder.Init();
}

void HeadlessBackend::Shutdown() {
    recorder.Shutdown();
    Log::Info("HEADLESS: stopped after " + std::to_string(rendered) + " frames");
}

void HeadlessBackend::NewFrame(FrameInput& frame) {
    frame = FrameInput{};
    frame.deltaSeconds = FrameStep;
    frame.input.mousePosition = mouse;
    if (script.empty()) return;
    ScriptedFrame step = std::move(script.front());
    script.pop_front();
    if (step.touch) {
        Touch t = *step.touch;
        mouse = t.position;
        frame.input.mousePosition = mouse;
        frame.input.touches.push_back(t);
        // The mouse mirrors the finger; it is up again on the release frame.
        frame.input.mouseButtons[0] = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }
    if (step.key) frame.input.keysHeld.push_back(*step.key);
    frame.paused = step.paused;
    frame.focused = step.focused;
    frame.quit = step.quit;
}

void HeadlessBackend::Render() {
    ++rendered;
    recorder.Render(SceneRenderer::Frame());
}
void HeadlessBackend::Present() {}

bool HeadlessBackend::Screenshot(const std::string& pngPath) {
    Log::Info("HEADLESS: screenshot " + pngPath + " skipped; the headless back end draws nothing");
    return false;
}

void HeadlessBackend::QueueTouch(TouchPhase phase, glm::vec2 position, glm::vec2 delta) {
    ScriptedFrame f;
    f.touch = Touch{0, phase, position, delta};
    script.push_back(std::move(f));
}

void HeadlessBackend::QueueTap(glm::vec2 position) {
    QueueTouch(TouchPhase::Began, position, {0.0f, 0.0f});
    QueueTouch(TouchPhase::Ended, position, {0.0f, 0.0f});
}

void HeadlessBackend::QueueDrag(glm::vec2 from, glm::vec2 to, int frames) {
    frames = std::max(1, frames);
    QueueTouch(TouchPhase::Began, from, {0.0f, 0.0f});
    glm::vec2 last = from;
    for (int i = 1; i <= frames; ++i) {
        glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        QueueTouch(TouchPhase::Moved, p, p - last);
        last = p;
    }
    QueueTouch(TouchPhase::Ended, to, {0.0f, 0.0f});
}

void HeadlessBackend::QueueKey(const std::string& name) {
    ScriptedFrame f;
    f.key = name;
    script.push_back(std::move(f));
}

void HeadlessBackend::QueuePause(bool paused) {
    ScriptedFrame f;
    f.paused = paused;
    script.push_back(std::move(f));
}

void HeadlessBackend::QueueFocus(bool focused) {
    ScriptedFrame f;
    f.focused = focused;
    script.push_back(std::move(f));
}

void HeadlessBackend::QueueQuit() {
    ScriptedFrame f;
    f.quit = true;
    script.push_back(std::move(f));
}

}  // namespace engine
