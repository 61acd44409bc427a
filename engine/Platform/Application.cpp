#include "engine/Platform/Application.h"

#include <csignal>

#include <algorithm>
#include <cctype>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Scene/World.h"

namespace engine {

namespace {
struct ApplicationState {
    std::string dataPath;
    std::string contentPath;
    int targetFrameRate = -1;
    bool development = false;
    std::unique_ptr<LinkOpener> opener = std::make_unique<LoggingLinkOpener>();
    bool quitRequested = false;
    bool playing = false;
    bool paused = false;
    bool focused = true;
};
ApplicationState& State() { return Context::Current().Get<ApplicationState>(); }

bool AllowedLink(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "market") return url.size() > colon + 1;
    return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
}
}  // namespace

const std::string& Application::persistentDataPath() { return State().dataPath; }
void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }
const std::string& Application::contentPath() { return State().contentPath; }
void Application::SetContentPath(std::string path) { State().contentPath = std::move(path); }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Application::isDevelopmentBuild() { return State().development; }
void Application::SetDevelopmentBuild(bool value) { State().development = value; }

void Application::OpenURL(const std::string& url) {
    if (!AllowedLink(url)) {
        Log::Warning("APP: refused to open '" + url + "'; only http, https and market links are opened");
        return;
    }
    State().opener->Open(url);
}

// A null opener puts the logging one back, so OpenURL can use the opener without a null check.
void Application::SetLinkOpener(std::unique_ptr<LinkOpener> opener) {
    State().opener = opener ? std::move(opener) : std::make_unique<LoggingLinkOpener>();
}

void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
bool Application::isPlaying() { return State().playing; }
void Application::SetPlaying(bool value) { State().playing = value; }
bool Application::isPaused() { return State().paused; }
bool Application::isFocused() { return State().focused; }

void Application::SetPaused(bool paused) {
    // Stored before the message goes out, so a handler that asks isPaused sees the new state.
    State().paused = paused;
    World::SendApplicationPause(paused);
}

void Application::SetFocused(bool focused) {
    State().focused = focused;
    World::SendApplicationFocus(focused);
}

namespace {

// A signal handler may only set a flag of this type; it is the one process-wide state here,
// because a signal belongs to the process, not to a context.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void OnQuitSignal(int number) {
    quitSignal = number;
    std::signal(number, SIG_DFL);  // a second one ends the program at once
}

}  // namespace

void Application::CatchQuitSignals() {
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
}

bool Application::QuitSignalled() { return quitSignal != 0; }

}  // namespace engine
