#pragma once
// HeadlessBackend: no window and no input of its own (the frame loop's scripted input is all a
// frame gets), time advances by a fixed step, and, when asked, each frame's draw list is recorded
// and counted instead of drawn.
#include <deque>
#include <string>

#include "engine/Platform/Backend.h"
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
