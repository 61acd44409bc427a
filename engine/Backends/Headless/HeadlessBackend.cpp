#include "engine/Backends/Headless/HeadlessBackend.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"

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
    // Resetting the whole struct clears whatever it still holds, such as paused or quit from an
    // earlier frame.
    frame = FrameInput{};
    frame.deltaSeconds = FrameStep;
    frame.input.mousePosition = Input::mousePosition();  // no platform mouse: it stays where it was
}

void HeadlessBackend::Render(const DrawList& frame) { recorder.Render(frame); }

void HeadlessBackend::Present() { ++rendered; }  // every frame ends here, drawn or not

bool HeadlessBackend::Screenshot(const std::string& pngPath) {
    Log::Info("HEADLESS: screenshot " + pngPath + " skipped; the headless back end draws nothing");
    return false;
}

}  // namespace engine
