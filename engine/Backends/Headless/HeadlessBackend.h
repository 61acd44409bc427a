#pragma once
// HeadlessBackend: no window. Input comes from a script queue, time advances by a fixed step,
// and, when asked, each frame's draw list is recorded and counted instead of drawn.
#include <deque>
#include <string>

#include "engine/Backends/Backend.h"
#include "engine/Render/RecordingRenderer.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    static constexpr float FrameStep = 1.0f / 60.0f;

    bool Init() override;
    void Shutdown() override;
    void NewFrame(FrameInput& frame) override;
    void Render(const DrawList& frame) override;
    bool WantsDrawList() const override { return recording; }
    void Present() override;
    bool Screenshot(const std::string& pngPath) override;
    const char* Name() const override { return "headless"; }

    // Scripted input, played one frame per NewFrame in the order queued.
    void QueueTap(glm::vec2 position) { scripted.QueueTap(position); }
    void QueueDrag(glm::vec2 from, glm::vec2 to, int frames) { scripted.QueueDrag(from, to, frames); }
    void QueueKey(const std::string& name) { scripted.QueueKey(name); }
    void QueuePause(bool paused) { scripted.QueuePause(paused); }
    void QueueFocus(bool focused) { scripted.QueueFocus(focused); }
    void QueueQuit() { scripted.QueueQuit(); }
    size_t QueuedFrames() const { return scripted.QueuedFrames(); }

    // Off by default: a headless frame builds no draw list. Tests that look at what a frame would
    // draw switch it on.
    void RecordFrames(bool on) { recording = on; }
    int RenderedFrames() const { return rendered; }
    const RecordingRenderer& Recorder() const { return recorder; }  // what the last frame would draw

private:
    bool recording = false;
    int rendered = 0;
    RecordingRenderer recorder;
};

}  // namespace engine
