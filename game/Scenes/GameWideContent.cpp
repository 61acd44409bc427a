/*
 * Loads the data assets, then the localization texts, from the content path, skipping either step
 * when its content is already there.
 */
#include "game/Scenes/GameWideContent.h"

#include "game/GameState/GameAssets.h"
#include "game/Localization/LanguageController.h"
#include "engine/Platform/Application.h"
#include "engine/Resources/Resources.h"

void EnsureGameWideContent() {
    const std::string& content = engine::Application::contentPath();
    if (engine::Resources::All().empty()) LoadGameContent(content);
    if (!LanguageController::IsInitialized()) LanguageController::Init(content + "/localization");
}
