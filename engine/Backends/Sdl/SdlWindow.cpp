#include "engine/Backends/Sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <epoxy/gl.h>

#include "engine/Backends/Sdl/DriverAllocationScope.h"
#include "engine/Backends/Sdl/GlSoftwareRasterizer.h"
#include "engine/Core/Log.h"

namespace engine {
namespace {

// SDL reads these attributes when the window and context are made, so this must run before each
// SDL_CreateWindow. The reset clears what an earlier attempt left behind.
void RequestContext(bool gles, int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    // Together with the major version this asks for ES 3.0 or core 3.3.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const SdlWindowSettings& settings, std::string* error) {
    DriverAllocationScope driver;
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("SDL: cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    self->videoStarted = true;
    // Held over the attempts below: each window destroyed would otherwise unload the driver, and
    // the next attempt would pay for loading and starting it again.
    self->glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::string failures;
    const int wanted = std::max(settings.multisamples, 0);
    bool software = false;
    for (bool gles : {true, false}) {
        if (gles && !settings.allowGles) continue;
        if (!self->Open(settings, flags, gles, 0, failures)) continue;
        // Samples are asked for only once the plain context shows the rasterizer: a CPU one pays
        // for every sample (over twice the frame), and making a context it then drops is dear.
        software = GlSoftwareRasterizer();
        if (wanted > 0 && (settings.multisampleInSoftware || !software)) {
            self->Close();
            if (!self->Open(settings, flags, gles, wanted, failures)) self->Open(settings, flags, gles, 0, failures);
        }
        if (self->context) break;
    }
    if (!self->context) {
        if (error) *error = "SDL: no OpenGL context:" + failures;
        return nullptr;
    }
    SDL_GL_MakeCurrent(self->window, self->context);
    self->vsync = SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) == 0 && settings.vsync;
    if (settings.vsync && !self->vsync)
        Log::Info(std::string("SDL: no vsync (") + SDL_GetError() + "); frames are paced by the clock alone");
    if (self->samples > 0) {
        int buffers = 0, samples = 0;
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
        self->samples = buffers > 0 ? samples : 0;
    }
    if (wanted > 0 && self->samples == 0)
        Log::Info(software && !settings.multisampleInSoftware ? "SDL: software rasterizer: no multisampling, edges stay aliased"
                                                              : "SDL: no multisampling from the driver; edges stay aliased");
    Log::Info(std::string("SDL: ") + (self->gles ? "OpenGL ES " : "OpenGL core ") +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " + std::to_string(self->samples) +
              " samples");
    return self;
}

bool SdlWindow::Open(const SdlWindowSettings& settings, uint32_t flags, bool es, int withSamples,
                     std::string& failures) {
    RequestContext(es, withSamples);
    const std::string attempt =
        std::string(es ? " GL ES 3.0, " : " GL 3.3 core, ") + std::to_string(withSamples) + " samples: ";
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (!window) {
        failures += attempt + "window: " + SDL_GetError() + ";";
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        failures += attempt + SDL_GetError() + ";";
        Close();  // some drivers fix the context kind when the window is made
        return false;
    }
    gles = es;
    samples = withSamples;
    return true;
}

void SdlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
}

SdlWindow::~SdlWindow() {
    DriverAllocationScope driver;
    Close();
    if (glLoaded) SDL_GL_UnloadLibrary();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (videoStarted && SDL_WasInit(0) == 0) SDL_Quit();  // also frees what SDL keeps beyond subsystems (D-Bus)
}

// The version line has to match the context kind and come first in the shader source.
const char* SdlWindow::GlslHeader() const { return gles ? "#version 300 es\n" : "#version 330 core\n"; }

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// Can exceed WindowSize on a high-density display, because the window is created with
// SDL_WINDOW_ALLOW_HIGHDPI.
glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// Zero also stands for a failed display mode query, so callers must not divide by the result
// unchecked.
int SdlWindow::VsyncRate() const {
    SDL_DisplayMode mode;
    if (!vsync || SDL_GetWindowDisplayMode(window, &mode) != 0) return 0;
    return mode.refresh_rate;  // 0 when the driver does not say
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window); }

}  // namespace engine
