#pragma once
// SdlBackend: the window back end. An SDL2 window with a GL context, the GL renderer drawing
// the frame's draw list, the SDL audio device fed from the mixer, and the platform's events
// turned into the frame loop's input record.
//
// Pointers (fingers, and the left mouse button as pointer 0) become touches; pointer 0 also
// drives the mouse, as on the headless back end. Positions become pixels from the bottom-left.
// A press and release, or a key down and up, inside one frame are spread over two frames so
// the frame loop sees both.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Backends/Backend.h"
#include "engine/Backends/Sdl/SdlWindow.h"
#include "engine/Platform/InputRecord.h"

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
    void Render() override;
    void Present() override;
    bool Screenshot(const std::string& pngPath) override;  // the current frame, as drawn
    const char* Name() const override { return "sdl"; }

    // The per-user data folder SDL gives this game ("Korvane", "Checkpoint"); empty on failure.
    static std::string DataFolder();

private:
    struct Pointer {
        glm::vec2 position{0.0f};
        glm::vec2 previous{0.0f};
        bool began = false;
        bool released = false;  // up arrived; reported as Ended in the frame after it began
    };
    void Apply(const InputEvent& event, FrameInput& frame);
    void FillPointers(FrameInput& frame);
    void FillKeys(FrameInput& frame);
    glm::vec2 FromTopLeft(glm::vec2 p) const;
    float NextDelta();

    SdlWindowSettings settings;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<SdlAudio> audio;
    uint64_t lastCounter = 0;
    std::map<int, Pointer> pointers;
    glm::vec2 mouse{0.0f};
    std::set<std::string> keysHeld;
    std::set<std::string> keysReleasing;  // went down and up in one frame: held for one frame
    InputEventRecord events;
};

}  // namespace engine
