/*
 * Searches the GL_RENDERER string of the current context for the names of Mesa's CPU rasterizers;
 * a null string matches none and gives false.
 */
#include "engine/Backends/Sdl/GlSoftwareRasterizer.h"

#include <string>

#include <epoxy/gl.h>

namespace engine {

bool GlSoftwareRasterizer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
           name.find("swrast") != std::string::npos;
}

}  // namespace engine
