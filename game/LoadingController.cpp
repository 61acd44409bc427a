/*
 * Runs the boot sequence as one coroutine beside one callback. LoadingRoutine starts the scene
 * load and the sign-in, then redraws the progress each frame until the load is done. Both sides
 * meet in allowSceneActivation of the shared loadingOperation: ProcessAuthentication sets it when
 * an answer comes, the routine sets it at the deadline.
 */
#include "game/LoadingController.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneManager.h"

float LoadingController::ShownProgress(float loadProgress) {
    // A load at 0.45 of a held 0.9 shows as 0.5; the clamp keeps the bar full while progress runs
    // on past the held value.
    return std::clamp(loadProgress / engine::SceneManager::HeldProgress, 0.0f, 1.0f);
}

std::string LoadingController::PercentText(float shown) {
    // Truncation keeps 0.999 at "99%", so "100%" appears only once the shown value has reached 1.
    return std::to_string(static_cast<int>(std::trunc(shown * 100))) + "%";
}

void LoadingController::Awake() { engine::Application::SetTargetFrameRate(TargetFrameRate); }

void LoadingController::Start() { StartCoroutine(LoadingRoutine()); }

void LoadingController::ProcessAuthentication(SignInStatus status) {
    engine::Log::Info(std::string("Authentication status: ") + ToString(status));
    // The status is only logged: a refused sign-in opens the main scene just as a successful one
    // does. The null check covers a call made before LoadingRoutine has created the operation.
    if (loadingOperation) loadingOperation->allowSceneActivation = true;
}

void LoadingController::ShowProgress() {
    float shown = ShownProgress(loadingOperation->progress());
    if (loadingText) loadingText->SetText(PercentText(shown));
    if (loadingBar) loadingBar->fillAmount = shown;
}

engine::Routine LoadingController::LoadingRoutine() {
    loadingOperation = engine::SceneManager::LoadSceneAsync(mainSceneName);
    if (!loadingOperation->IsValid()) {
        engine::Log::Error("BOOT: there is no scene named '" + mainSceneName + "' to load; register it first");
        co_return;
    }
    // Must come before Authenticate: an answer delivered inside that call sets the flag to true,
    // and holding afterwards would undo it.
    loadingOperation->allowSceneActivation = false;

    GamesService::SetDebugLogEnabled(true);
    GamesService::Activate();
    engine::Ref<LoadingController> self = this;  // the answer may come after the boot scene is gone
    GamesService::Authenticate([self](SignInStatus status) {
        if (self) self->ProcessAuthentication(status);
    });

    const float waitUntil = engine::Time::unscaledTime() + signInTimeout;
    while (!loadingOperation->isDone()) {
        ShowProgress();
        // Testing the flag first makes the warning appear at most once, and not at all when the
        // answer came in time.
        if (!loadingOperation->allowSceneActivation && engine::Time::unscaledTime() >= waitUntil) {
            engine::Log::Warning("Authentication did not answer in time; starting without the games service");
            loadingOperation->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
}
