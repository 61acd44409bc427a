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
    scripted.PlayNext(frame);
    mouse = frame.input.mousePosition;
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

}  // namespace engine
