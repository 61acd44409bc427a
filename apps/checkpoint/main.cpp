// checkpoint: picks a back end, sets up the platform, loads the first scene and runs frames.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/UI/GameDump.h"
#include "game/Cheats/DeveloperTools.h"
#include "game/Game.h"
#include "ContentFolder.h"
#include "Options.h"
#include "game/Scenes/GameScenes.h"
#include "game/Tutorial/TutorialManager.h"
#include "Script.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#ifdef CHECKPOINT_HAS_SDL
#include "engine/Backends/Sdl/SdlBackend.h"
#endif
#include "engine/Core/Clock.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Prefs.h"
#include "engine/Scene/SceneManager.h"

namespace {

constexpr int ExitBadInput = 2;

// Returns the exit status so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "checkpoint: %s\n", message.c_str());
    return ExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    // ---- Init: options, context, platform, back end, first scene ----
    Options options;
    std::string error;
    switch (ParseOptions(argc, argv, options, error)) {
        case ParseResult::Help:
            std::fputs(UsageText(), stdout);
            return 0;
        case ParseResult::Error:
            std::fprintf(stderr, "checkpoint: %s\n%s", error.c_str(), "run 'checkpoint --help' for the options\n");
            return ExitBadInput;
        case ParseResult::Ok:
            break;
    }

    engine::Context context;
    std::optional<Script> script;
    if (!options.scriptPath.empty()) {
        script = Script::Load(options.scriptPath, error);
        if (!script) return Fail(error);
    }

    std::unique_ptr<engine::HeadlessBackend> headless;
    std::unique_ptr<engine::Backend> window;
    std::string defaultDataDir = "checkpoint-data";
    if (!options.headless) {
#ifdef CHECKPOINT_HAS_SDL
        engine::SdlWindowSettings settings;
        settings.width = options.windowWidth;
        settings.height = options.windowHeight;
        auto sdl = std::make_unique<engine::SdlBackend>(settings);
        // A script counts frames, not seconds: it plays in the window as it does headless.
        if (script) sdl->UseFixedStep(engine::HeadlessBackend::FrameStep);
        window = std::move(sdl);
        if (options.dataDir.empty()) {
            std::string prefPath = engine::SdlBackend::DataFolder();  // created by SDL when missing
            if (!prefPath.empty()) defaultDataDir = prefPath;
        }
#else
        engine::Log::Warning("APP: this build has no window back end; running headless");
        options.headless = true;
#endif
    }
    if (!window) headless = std::make_unique<engine::HeadlessBackend>();
    engine::Backend& backend = window ? *window : *headless;

    std::string dataDir = options.dataDir.empty() ? defaultDataDir : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir)) return Fail("--data-dir: cannot create folder '" + dataDir + "'");
    engine::Application::SetPersistentDataPath(std::filesystem::absolute(dataDir).string());
    engine::Application::SetContentPath(options.contentDir.empty() ? ContentFolder::Find() : options.contentDir);
#if !defined(NDEBUG) || CHECKPOINT_DEVELOPER_TOOLS
    engine::Application::SetDevelopmentBuild(true);
#endif
    TutorialManager::SkipRequested() = options.skipTutorial;
    if (options.seed) engine::Random::InitState(*options.seed);
    if (options.fixedTime) engine::Clock::SetFixed(*options.fixedTime);

    if (!backend.Init()) return Fail(std::string("the ") + backend.Name() + " back end failed to start");
    engine::Application::CatchQuitSignals();  // after the back end, whose own handlers it replaces
    engine::Log::Info(std::string("APP: back end ") + backend.Name() + ", data in " +
                      engine::Application::persistentDataPath() + ", content from " + engine::Application::contentPath());
    if (!InitGame()) return Fail("the game content could not be loaded (see the log)");
    InitDeveloperTools(engine::Application::contentPath());
    RegisterGameScenes(AddDeveloperTools);
    engine::SceneManager::LoadScene(FirstSceneName());

    // ---- Run: frames until quit, --frames, or the end of the script ----
    int status = 0;
    int64_t frames = 0;
    bool scriptDone = !script;
    while (!options.frames || frames < *options.frames) {
        if (!scriptDone) {
            ScriptStep step = script->Advance(backend, error);
            if (step == ScriptStep::Failed) {
                std::fprintf(stderr, "checkpoint: %s\n", error.c_str());
                status = ExitBadInput;
                break;
            }
            if (step == ScriptStep::Quit) break;
            if (step == ScriptStep::Ended) {
                scriptDone = true;
                if (!options.frames) break;  // a script without --frames ends the program with it
            }
        }
        ++frames;
        if (!engine::Frame::Run(backend)) {
            if (engine::Application::QuitSignalled())
                engine::Log::Info("APP: asked to stop by a signal; quitting as the player would");
            break;
        }
    }
    if (!options.screenshotPath.empty()) backend.Screenshot(options.screenshotPath);

    // ---- Shutdown: quit hooks, preferences, back end ----
    engine::Frame::Shutdown();
    ShutdownGame();
    if (engine::Prefs::IsDirty()) engine::Prefs::Save();
    backend.Shutdown();
    engine::Log::Info("APP: ran " + std::to_string(frames) + " frames");
    return status;
}
