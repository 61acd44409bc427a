#include "engine/Backends/Sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Audio/Mixer.h"
#include "engine/Backends/Sdl/GlRenderer.h"
#include "engine/Backends/Sdl/SdlAudio.h"
#include "engine/Backends/Sdl/SdlPlatform.h"
#include "engine/Core/Log.h"
#include "engine/Image/Image.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene3D/SceneRenderer.h"

namespace engine {

namespace {

constexpr float FirstFrameDelta = 1.0f / 60.0f;
constexpr float MaxFrameDelta = 0.25f;  // a stall (debugger, drag of the window) is not a time jump

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

SdlBackend::SdlBackend(SdlWindowSettings settings) : settings(std::move(settings)) {}

SdlBackend::~SdlBackend() { Shutdown(); }

std::string SdlBackend::DataFolder() { return SdlPlatform::PrefPath("Korvane", "Checkpoint"); }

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
    audio = std::make_unique<SdlAudio>(Mixer::Current());
    if (!audio->Open(&error)) Log::Warning(error + "; running silent");
    glm::ivec2 size = window->DrawableSize();
    Screen::SetSize(size.x, size.y);
    lastCounter = SDL_GetPerformanceCounter();
    Log::Info("SDL: window " + std::to_string(size.x) + "x" + std::to_string(size.y) +
              (window->IsGles() ? ", GL ES 3.0" : ", GL 3.3"));
    return true;
}

void SdlBackend::Shutdown() {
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
    lastCounter = now;
    if (first || seconds <= 0.0) return FirstFrameDelta;
    return std::min(static_cast<float>(seconds), MaxFrameDelta);
}

glm::vec2 SdlBackend::FromTopLeft(glm::vec2 p) const { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

void SdlBackend::NewFrame(FrameInput& frame) {
    frame = FrameInput{};
    frame.deltaSeconds = NextDelta();
    if (!platform) return;
    glm::ivec2 size = window->DrawableSize();
    Screen::SetSize(size.x, size.y);

    // Last frame's releases are over; presses now count as held.
    for (auto it = pointers.begin(); it != pointers.end();) {
        if (it->second.released && !it->second.began) it = pointers.erase(it);
        else {
            it->second.began = false;
            it->second.previous = it->second.position;
            ++it;
        }
    }
    for (const std::string& key : keysReleasing) keysHeld.erase(key);
    keysReleasing.clear();

    events.Clear();
    platform->PollEvents(events);
    for (const InputEvent& e : events.events) Apply(e, frame);
    FillPointers(frame);
    FillKeys(frame);
    if (audio) audio->Update(frame.deltaSeconds);
}

void SdlBackend::Apply(const InputEvent& e, FrameInput& frame) {
    switch (e.type) {
        case InputEventType::PointerDown: {
            Pointer& p = pointers[e.pointerId];
            p = Pointer{};
            p.position = p.previous = FromTopLeft(e.position);
            p.began = true;
            break;
        }
        case InputEventType::PointerMove: {
            glm::vec2 at = FromTopLeft(e.position);
            if (e.pointerId == 0) mouse = at;
            auto it = pointers.find(e.pointerId);
            if (it != pointers.end() && !it->second.released) it->second.position = at;
            break;
        }
        case InputEventType::PointerUp: {
            auto it = pointers.find(e.pointerId);
            if (it == pointers.end()) break;
            it->second.position = FromTopLeft(e.position);
            it->second.released = true;
            break;
        }
        case InputEventType::Wheel: frame.input.mouseWheel += e.wheel.y; break;
        case InputEventType::KeyDown:
            if (!e.repeat) keysHeld.insert(Lower(e.key));
            break;
        case InputEventType::KeyUp: {
            std::string key = Lower(e.key);
            keysReleasing.insert(key);  // seen for at least the frame it went down in
            break;
        }
        case InputEventType::Resize: Screen::SetSize(e.size.x, e.size.y); break;
        case InputEventType::Pause: frame.paused = e.value; break;
        case InputEventType::Focus: frame.focused = e.value; break;
        case InputEventType::Quit: frame.quit = true; break;
        case InputEventType::TextInput: break;  // keys carry the typing
    }
}

void SdlBackend::FillPointers(FrameInput& frame) {
    for (auto& [id, p] : pointers) {
        Touch t;
        t.fingerId = id;
        t.position = p.position;
        t.deltaPosition = p.position - p.previous;
        if (p.began) t.phase = TouchPhase::Began;
        else if (p.released) t.phase = TouchPhase::Ended;
        else t.phase = t.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
        frame.input.touches.push_back(t);
        if (id == 0) {
            mouse = p.position;
            frame.input.mouseButtons[0] = t.phase != TouchPhase::Ended;
        }
    }
    frame.input.mousePosition = mouse;
}

void SdlBackend::FillKeys(FrameInput& frame) {
    frame.input.keysHeld.assign(keysHeld.begin(), keysHeld.end());
    // A key released in a later frame than its press is up now.
    for (auto it = keysReleasing.begin(); it != keysReleasing.end();) {
        bool pressedThisFrame = std::any_of(events.events.begin(), events.events.end(), [&](const InputEvent& e) {
            return e.type == InputEventType::KeyDown && Lower(e.key) == *it;
        });
        if (pressedThisFrame) {
            ++it;
            continue;
        }
        std::erase(frame.input.keysHeld, *it);
        keysHeld.erase(*it);
        it = keysReleasing.erase(it);
    }
}

void SdlBackend::Render() {
    if (renderer) renderer->Render(SceneRenderer::Frame());
}

void SdlBackend::Present() {
    if (window) window->Swap();
}

bool SdlBackend::Screenshot(const std::string& pngPath) {
    if (!renderer) return false;
    // The back buffer is undefined after a swap: draw the current frame again and read it.
    renderer->Render(SceneRenderer::Frame());
    Image image = renderer->ReadPixels();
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
