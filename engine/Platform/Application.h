#pragma once
// Application: facts about the running program and requests to the platform.
#include <memory>
#include <string>

#include "engine/Platform/LinkOpener.h"

namespace engine {

class Application {
public:
    static const std::string& persistentDataPath();  // set by the program before the first frame
    static void SetPersistentDataPath(std::string path);

    static const std::string& contentPath();  // the content/ folder data assets load from
    static void SetContentPath(std::string path);

    static int targetFrameRate();  // -1: the platform's default
    static void SetTargetFrameRate(int fps);

    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool value);

    // Opens http, https and store (market:) addresses; anything else is refused with a warning,
    // since links come from content files.
    static void OpenURL(const std::string& url);
    static void SetLinkOpener(std::unique_ptr<LinkOpener> opener);

    static void Quit();                // asks the frame loop to stop after this frame
    static bool QuitRequested();
    // SIGTERM and SIGINT ask the frame loop to stop as Quit does, so the quit hooks (the save)
    // still run; a second signal of the kind ends the program at once.
    static void CatchQuitSignals();
    static bool QuitSignalled();       // a caught signal waits for the next frame
    static bool isPlaying();           // true while the frame loop runs
    static void SetPlaying(bool value);  // for the frame loop
    static bool isPaused();            // the last pause state the platform reported
    static bool isFocused();
    static void SetPaused(bool paused);    // for the frame loop: records the state and tells every component
    static void SetFocused(bool focused);
};

}  // namespace engine
