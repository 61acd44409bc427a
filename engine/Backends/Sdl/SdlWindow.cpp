/*
 * Creates an SDL window together with an OpenGL context by trying combinations of context kind and
 * sample count until one works. Create fills in the object step by step, and the destructor undoes
 * just the steps that succeeded, so an early return needs no cleanup of its own. What the driver
 * really granted for vsync and multisampling is stored, and the getters report that, not the
 * request.
 */
#include "engine/Backends/Sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <vector>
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
    // Set only after the subsystem has started, so the destructor does not quit one that was never
    // initialized here.
    self->videoStarted = true;

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::string failures;
    // Each context kind with multisampling first, then without where the driver refuses it.
    const int wanted = std::max(settings.multisamples, 0);
    // With 4 samples wanted and ES allowed, the attempts are ES with 4, ES with 0, core with 4,
    // core with 0. ES without multisampling is thus preferred to desktop GL with it.
    const std::vector<int> sampleCounts = wanted > 0 ? std::vector<int>{wanted, 0} : std::vector<int>{0};
    for (bool gles : {true, false}) {
        if (gles && !settings.allowGles) continue;
        for (int samples : sampleCounts) {
            RequestContext(gles, samples);
            const std::string attempt = std::string(gles ? " GL ES 3.0, " : " GL 3.3 core, ") +
                                        std::to_string(samples) + " samples: ";
            self->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            settings.width, settings.height, flags);
            if (!self->window) {
                failures += attempt + "window: " + SDL_GetError() + ";";
                continue;
            }
            self->context = SDL_GL_CreateContext(self->window);
            // The test needs samples above 0, so the next attempt without multisampling is
            // accepted on the same rasterizer.
            if (self->context && samples > 0 && !settings.multisampleInSoftware && GlSoftwareRasterizer()) {
                // A CPU rasterizer pays for every sample: the frame would cost over twice as much.
                failures += attempt + "software rasterizer;";
                // The context goes before its window, and both pointers are cleared so that
                // neither the check after the loops nor the destructor sees a dead one.
                SDL_GL_DeleteContext(self->context);
                self->context = nullptr;
                SDL_DestroyWindow(self->window);
                self->window = nullptr;
                continue;
            }
            if (self->context) {
                self->gles = gles;
                self->samples = samples;
                break;
            }
            // The error text is read before the window is destroyed, as a later SDL call could
            // replace it.
            failures += attempt + SDL_GetError() + ";";
            SDL_DestroyWindow(self->window);  // some drivers fix the context kind when the window is made
            self->window = nullptr;
        }
        // The break above leaves only the sample loop; this one stops the next context kind from
        // replacing a working context.
        if (self->context) break;
    }
    if (!self->context) {
        if (error) *error = "SDL: no OpenGL context:" + failures;
        return nullptr;
    }
    SDL_GL_MakeCurrent(self->window, self->context);
    // The interval is set even when vsync is not wanted, to turn it off explicitly. The field
    // becomes true only if vsync was requested and the driver accepted it, which VsyncRate relies
    // on.
    self->vsync = SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) == 0 && settings.vsync;
    if (settings.vsync && !self->vsync)
        Log::Info(std::string("SDL: no vsync (") + SDL_GetError() + "); frames are paced by the clock alone");
    // A driver may grant another sample count than requested, so the real one is read back;
    // without a multisample buffer it counts as 0.
    if (self->samples > 0) {
        int buffers = 0, samples = 0;
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
        self->samples = buffers > 0 ? samples : 0;
    }
    if (wanted > 0 && self->samples == 0) Log::Info("SDL: no multisampling from the driver; edges stay aliased");
    Log::Info(std::string("SDL: ") + (self->gles ? "OpenGL ES " : "OpenGL core ") +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " + std::to_string(self->samples) +
              " samples");
    return self;
}

// Tears down in reverse order of creation. Each check allows for an object that Create abandoned
// halfway.
SdlWindow::~SdlWindow() {
    DriverAllocationScope driver;
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL_WasInit(0) returns the mask of all running subsystems, so SDL is shut down fully only
    // when no other part of the program still uses one.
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
