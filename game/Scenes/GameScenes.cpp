#include "game/Scenes/GameScenes.h"

#include <utility>

#include "game/Scenes/BootScene.h"
#include "game/Scenes/MainScene.h"
#include "engine/Scene/SceneManager.h"

namespace {

constexpr const char* BootSceneName = "Boot";
constexpr const char* MainSceneName = "Main";

}  // namespace

void RegisterGameScenes(std::function<void()> addToMain) {
    engine::SceneManager::RegisterScene(BootSceneName, [] { BuildBootScene(MainSceneName); });
    engine::SceneManager::RegisterScene(MainSceneName, [addToMain = std::move(addToMain)] {
        BuildMainScene();
        if (addToMain) addToMain();
    });
}

const char* FirstSceneName() { return BootSceneName; }
