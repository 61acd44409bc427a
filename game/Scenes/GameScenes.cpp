/*
 * Registers the boot and main scenes by name; the boot builder is handed the main scene's name, so
 * both uses share one constant.
 */
#include "game/Scenes/GameScenes.h"

#include "game/Scenes/BootScene.h"
#include "game/Scenes/MainScene.h"
#include "engine/Scene/SceneManager.h"

namespace {

constexpr const char* BootSceneName = "Boot";
constexpr const char* MainSceneName = "Main";

}  // namespace

void RegisterGameScenes() {
    engine::SceneManager::RegisterScene(BootSceneName, [] { BuildBootScene(MainSceneName); });
    engine::SceneManager::RegisterScene(MainSceneName, [] { BuildMainScene(); });
}

const char* FirstSceneName() { return BootSceneName; }
