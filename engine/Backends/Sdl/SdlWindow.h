#pragma once
// SdlWindow: an SDL2 window with an OpenGL ES 3.0 context, or a desktop GL 3.3 core context
// where ES is not offered. Shaders get the matching #version line from GlslHeader().
// Destroy GL resources (GlRenderer::Shutdown) before the window.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

struct SdlWindowSettings {
    std::string title = "Checkpoint";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
    bool allowGles = true;  // false: go straight to desktop GL 3.3 core
    int multisamples = 4;   // anti-aliasing samples per pixel; 0: none (also the fallback when refused)
    bool multisampleInSoftware = false;  // also on a CPU rasterizer (llvmpipe), where samples are dear
};

class SdlWindow {
public:
    // Null with a message in *error when SDL video or every GL context kind fails.
    static std::unique_ptr<SdlWindow> Create(const SdlWindowSettings& settings, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window; }
    bool IsGles() const { return gles; }
    const char* GlslHeader() const;  // "#version 300 es" or "#version 330 core", with a newline
    glm::ivec2 WindowSize() const;   // in window coordinates
    glm::ivec2 DrawableSize() const; // in pixels
    int VsyncRate() const;           // swaps per second vsync holds frames to; 0 without vsync
    int Multisamples() const { return samples; }  // samples per pixel of the window; 0: none
    void Swap();

private:
    SdlWindow() = default;
    // One window and context of the kind asked; false with the reason added to failures.
    bool Open(const SdlWindowSettings& settings, uint32_t flags, bool es, int withSamples, std::string& failures);
    void Close();
    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
    bool gles = false;
    int samples = 0;
    bool vsync = false;
    bool videoStarted = false;
    bool glLoaded = false;  // SDL_GL_LoadLibrary, held for the window's life
};

}  // namespace engine
