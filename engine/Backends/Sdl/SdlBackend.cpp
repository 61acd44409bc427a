#include "engine/Backends/Sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Audio/Mixer.h"
#include "engine/Backends/Sdl/GlRenderer.h"
#include "engine/Backends/Sdl/SdlAudio.h"
#include "engine/Backends/Sdl/SdlPlatform.h"
#include "engine/Core/Log.h"
#include "engine/Image/Bitmap.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/LinkOpener.h"
#include "engine/Platform/Screen.h"

namespace engine {

namespace {

// Used when there is no earlier counter reading or the counter has not advanced, so real-time
// frames never get a delta of zero.
constexpr float FirstFrameDelta = 1.0f / 60.0f;
constexpr float MaxFrameDelta = 0.25f;  // a stall (debugger, drag of the window) is not a time jump

// Links the game opens go to the system's browser through SDL.
class SdlLinkOpener final : public LinkOpener {
public:
    void Open(const std::string& url) override { SdlPlatform::OpenUrl(url); }
};

}  // namespace

SdlBackend::SdlBackend(SdlWindowSettings settings) : settings(std::move(settings)) {}

SdlBackend::~SdlBackend() { Shutdown(); }

std::string SdlBackend::DataFolder() { return SdlPlatform::PrefPath("Korvane", "Checkpoint"); }

// The window comes first because the renderer needs its GL context and GLSL header. Failure of
// either undoes what was built and returns false, while missing audio only logs a warning.
bool SdlBackend::Init() {
    std::string error;
    window = SdlWindow::Create(settings, &error);
    if (!window) {
        Log::Error("SDL: " + error);
        return false;
    }
    renderer = std::make_unique<GlRenderer>(window->GlslHeader());
    if (!renderer->Init()) {
        Log::Error("SDL: the GL renderer cannot start");
        renderer.reset();
        window.reset();
        return false;
    }
    platform = std::make_unique<SdlPlatform>(*window);
    // Kept even when Open fails, because Update must still advance the mixer for sounds to run
    // their course silently.
    audio = std::make_unique<SdlAudio>(Mixer::Current());
    if (!audio->Open(&error)) Log::Warning(error + "; running silent");
    Application::SetLinkOpener(std::make_unique<SdlLinkOpener>());
    glm::ivec2 size = window->DrawableSize();
    Screen::SetSize(size.x, size.y);
    // Read at the end so the time spent starting up does not count towards the first frame.
    lastCounter = SDL_GetPerformanceCounter();
    Log::Info("SDL: window " + std::to_string(size.x) + "x" + std::to_string(size.y) +
              (window->IsGles() ? ", GL ES 3.0" : ", GL 3.3") +
              (fixedStep > 0.0f ? ", fixed step " + std::to_string(fixedStep) + " s" : ""));
    return true;
}

// The destructor calls this too, so it must bear a second run: the checks and resets leave nothing
// to release twice.
void SdlBackend::Shutdown() {
    // A window still present means Init got as far as installing the opener, since its failure
    // paths leave window empty.
    if (window) Application::SetLinkOpener(nullptr);  // back to logging only
    audio.reset();
    if (renderer) renderer->Shutdown();  // GL objects go before their context
    renderer.reset();
    platform.reset();
    window.reset();
}

float SdlBackend::NextDelta() {
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    bool first = lastCounter == 0;
    // Updated before the fixed-step return, so turning the fixed step off later does not yield one
    // huge delta.
    lastCounter = now;
    if (fixedStep > 0.0f) return fixedStep;
    if (first || seconds <= 0.0) return FirstFrameDelta;
    // A stall of 2 s therefore advances the game by only 0.25 s.
    return std::min(static_cast<float>(seconds), MaxFrameDelta);
}

void SdlBackend::NewFrame(FrameInput& frame) {
    // Starts from an empty record because Translate appends touches and adds up the wheel.
    frame = FrameInput{};
    frame.deltaSeconds = NextDelta();
    if (!platform) return;
    glm::ivec2 size = window->DrawableSize();
    Screen::SetSize(size.x, size.y);

    events.Clear();
    platform->PollEvents(events);
    // Uses the height just given to Screen, so pointer positions and the screen agree in the very
    // frame of a resize.
    input.Translate(events, size.y, frame);
    if (audio) audio->Update(frame.deltaSeconds);
}

void SdlBackend::Render(const DrawList& frame) {
    // Only the address is kept, so the caller's list must outlive any Screenshot taken before the
    // next Render.
    lastFrame = &frame;
    if (renderer) renderer->Render(frame);
}

void SdlBackend::Present() {
    if (!window) return;
    window->Swap();
    // Vsync at or below the target rate already holds each frame long enough; sleeping as well
    // could miss the next refresh.
    const int target = Application::targetFrameRate();
    const int vsyncRate = window->VsyncRate();
    // For a target of 60, a vsync rate of 60 skips the wait, while 144 or 0 leaves the pacing to
    // the pacer.
    if (vsyncRate == 0 || vsyncRate > target) pacer.Wait(target);
}

bool SdlBackend::Screenshot(const std::string& pngPath) {
    if (!renderer) return false;
    // The back buffer is undefined after a swap: draw the last frame again and read it.
    renderer->Render(lastFrame ? *lastFrame : DrawList{});
    Bitmap image = renderer->ReadPixels();
    std::string error;
    if (!WritePng(pngPath, image, &error)) {
        Log::Error("SDL: screenshot " + pngPath + " failed: " + error);
        return false;
    }
    Log::Info("SDL: screenshot " + pngPath + " (" + std::to_string(image.width) + "x" + std::to_string(image.height) +
              ")");
    return true;
}

}  // namespace engine
