#pragma once
// SdlBackend: the window back end. An SDL2 window with a GL context, the GL renderer drawing
// the frame's draw list, the SDL audio device fed from the mixer, SDL's link opener, and the
// platform's events turned into the frame loop's input record (PointerKeyState). Frames are
// paced to Application::targetFrameRate (with vsync where the driver offers it); the canvas and
// cameras follow the window's size, read every frame.
#include <memory>
#include <string>

#include "engine/Backends/Sdl/PlatformEvents.h"
#include "engine/Backends/Sdl/PointerKeyState.h"
#include "engine/Backends/Sdl/SdlWindow.h"
#include "engine/Platform/Backend.h"
#include "engine/Platform/FramePacer.h"

namespace engine {

class GlRenderer;
class SdlAudio;
class SdlPlatform;

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlWindowSettings settings = {});
    ~SdlBackend() override;

    bool Init() override;
    void Shutdown() override;
    void NewFrame(FrameInput& frame) override;
    void Render(const DrawList& frame) override;
    void Present() override;
    bool Screenshot(const std::string& pngPath) override;  // the current frame, as drawn
    const char* Name() const override { return "sdl"; }

    // Every frame this many seconds of game time, whatever the wall clock (0: real time), so a
    // scripted run plays as it does headless.
    void UseFixedStep(float seconds) { fixedStep = seconds; }

    // The per-user data folder SDL gives this game ("Korvane", "Checkpoint"); empty on failure.
    static std::string DataFolder();

private:
    float NextDelta();

    SdlWindowSettings settings;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<SdlAudio> audio;
    uint64_t lastCounter = 0;
    float fixedStep = 0.0f;
    FramePacer pacer;
    PointerKeyState input;
    PlatformEvents events;
    const DrawList* lastFrame = nullptr;  // the frame loop's list, alive until the next frame
};

}  // namespace engine
