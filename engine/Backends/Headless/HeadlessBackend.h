#pragma once
// HeadlessBackend: no window. Input comes from a script queue, time advances by a fixed step,
// and each rendered frame is counted instead of drawn.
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
    void Render() override;
    void Present() override;
    bool Screenshot(const std::string& pngPath) override;
    const char* Name() const override { return "headless"; }

    // Scripted input, played one frame per NewFrame in the order queued.
    void QueueTap(glm::vec2 position);                            // press frame, release frame
    void QueueDrag(glm::vec2 from, glm::vec2 to, int frames);     // press, `frames` moves, release
    void QueueKey(const std::string& name);                       // held for one frame
    void QueuePause(bool paused);
    void QueueFocus(bool focused);
    void QueueQuit();
    size_t QueuedFrames() const { return script.size(); }         // frames of input still to play

    int RenderedFrames() const { return rendered; }
    const RecordingRenderer& Recorder() const { return recorder; }  // what the last frame would draw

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
    glm::vec2 mouse{0.0f};
    int rendered = 0;
    RecordingRenderer recorder;
};

}  // namespace engine
