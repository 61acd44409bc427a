#pragma once
// The real main scene built in the test's own process, headless, in a fresh data folder, on the
// first December morning of the game and after the tutorial: for tests of its layout and views.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/Localization/LanguageController.h"
#include "game/Cheats/DeveloperTools.h"
#include "game/Scenes/MainScene.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneManager.h"
#include "support/FixedStepBackend.h"
#include "support/WithoutTutorial.h"

namespace testsupport {

class HeadlessMainScene {
public:
    // Loads the scene and runs two frames; `name` keeps the data folder apart from other tests'.
    void Start(const std::string& name) {
        engine::Log::SetEchoToStderr(false);
        folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Application::SetContentPath(CHECKPOINT_SOURCE_DIR "/content");
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
        StartWithoutTutorial();
        engine::SceneManager::RegisterScene("Main", [] {
            BuildMainScene();
            AddDeveloperTools();
        });
        engine::SceneManager::LoadScene("Main");
        engine::Frame::Run(backend);
        engine::Frame::Run(backend);
    }
    void Stop() {
        LanguageController::Shutdown();
        engine::Clock::UseSystemClock();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    FixedStepBackend backend{1.0f / 60.0f};
};

}  // namespace testsupport
