#include "game/Game.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameState/GameAssets.h"
#include "game/GameState/GameContentCheck.h"
#include "game/GameState/GameConfig.h"
#include "game/Localization/LanguageController.h"
#include "game/Utility/Date.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/EventAnalytics.h"
#include "game/analytics/LocalAnalyticsService.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"

bool InitGame() {
    const std::filesystem::path content = engine::Application::contentPath();
    std::error_code error;
    if (!std::filesystem::is_directory(content, error)) {
        engine::Log::Error("GAME: the content folder " + content.string() + " does not exist");
        return false;
    }
    engine::Log::Info("GAME: " + std::to_string(LoadGameContent(content.string())) + " data assets loaded");
    const std::vector<std::string> problems = GameContentCheck::Run();
    for (const auto& problem : problems) engine::Log::Error("CONTENT: " + problem);
    if (!problems.empty()) {
        engine::Log::Error("CONTENT: " + content.string() + " is not fit to play; fix the files named above");
        return false;
    }
    Date::SetGameYearSource([] { return GameConfig::Instance().gameYear; });
    LanguageController::Init(content / "localization");

    AnalyticsSettings settings;
    AnalyticsSettings::Load((content / "services.json").string(), settings);
    EventAnalytics::Init(std::make_shared<LocalAnalyticsService>(engine::Application::persistentDataPath()), settings);
    return true;
}

void ShutdownGame() {
    EventAnalytics::Shutdown();
    LanguageController::Shutdown();
}
