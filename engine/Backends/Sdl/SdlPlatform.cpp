#include "engine/Backends/Sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Core/Log.h"

namespace engine {

// Only a reference to the window is kept, so the window must outlive this object.
SdlPlatform::SdlPlatform(SdlWindow& window) : window(window) {
    translator.SetSizes(window.WindowSize(), window.DrawableSize());
}

void SdlPlatform::PollEvents(PlatformEvents& record) {
    translator.SetSizes(window.WindowSize(), window.DrawableSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) translator.Translate(event, record);
}

std::string SdlPlatform::PrefPath(const std::string& organization, const std::string& application) {
    char* path = SDL_GetPrefPath(organization.c_str(), application.c_str());
    if (!path) {
        Log::Error(std::string("SDL: no data folder: ") + SDL_GetError());
        return {};
    }
    std::string result(path);
    // SDL allocated the path and leaves freeing it to the caller, which is done once the text has
    // been copied.
    SDL_free(path);
    return result;
}

// The lowercase copy serves the scheme test alone, so HTTPS in capitals passes too. Spaces and
// control characters are refused, bytes from 0x80 up are accepted, and the longest accepted link
// is 2047 bytes.
bool SdlPlatform::IsOpenableUrl(const std::string& url) {
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool schemeOk = lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:");
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F || c == ' '; });
    return schemeOk && clean && url.size() < 2048;
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("SDL: refused to open link '" + url + "': only http, https and mailto links open");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("SDL: cannot open link '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
