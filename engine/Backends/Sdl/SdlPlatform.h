#pragma once
// SdlPlatform: what the frame loop asks of the SDL platform each frame (input), and the
// platform services behind Application: the persistent data folder and the link opener.
#include <string>

#include "engine/Backends/Sdl/PlatformEvents.h"
#include "engine/Backends/Sdl/SdlEventTranslator.h"
#include "engine/Backends/Sdl/SdlWindow.h"

namespace engine {

class SdlPlatform {
public:
    explicit SdlPlatform(SdlWindow& window);

    void PollEvents(PlatformEvents& record);  // appends every pending event

    // SDL's per-user writable folder for the app, created when missing, ending in '/'; empty on failure.
    static std::string PrefPath(const std::string& organization, const std::string& application);
    // Opens http, https and mailto links with the system; anything else is refused with a warning.
    static bool OpenUrl(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);

private:
    SdlWindow& window;
    SdlEventTranslator translator;
};

}  // namespace engine
