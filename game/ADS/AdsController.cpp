/*
 * Links static ad calls from game code to the back end on the registered facade's object. Awake
 * registers the instance, passes on consent, initialises the back end and chains three handlers
 * onto its callbacks. Those handlers then drive the loop: a watched or failed show requests the
 * next ad at once, while a failed load waits in a coroutine first.
 */
#include "game/ADS/AdsController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameState/GameState.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {

struct AdsControllerStatics {
    engine::Ref<AdsController> instance;
};

engine::Ref<AdsController>& Registered() { return engine::Context::Current().Get<AdsControllerStatics>().instance; }

// Adds a handler to whatever the back end's callback already holds.
void Chain(IAdsNetworkController::Callback& slot, std::function<void()> handler) {
    // The init-captures run before the assignment, so the old handler is moved out of slot before
    // being replaced; it then runs ahead of the new one.
    slot = [before = std::move(slot), handler = std::move(handler)] {
        if (before) before();
        handler();
    };
}

// A handler that runs only while the facade lives.
template <class Method>
std::function<void()> While(AdsController& facade, Method method) {
    // The back end's callback may outlast the facade, so it holds a Ref that tests false once the
    // facade is gone, not a bare this.
    engine::Ref<AdsController> self = &facade;
    return [self, method] {
        if (self) (self.get()->*method)();
    };
}

}  // namespace

AdsController* AdsController::instance() { return Registered().get(); }

bool AdsController::IsRewardedLoaded() {
    AdsController* facade = instance();
    return facade && facade->adsNetwork && facade->adsNetwork->IsRewardedLoaded();
}

void AdsController::ShowRewardedAd(std::function<void()> adWatchedCallback, std::function<void()> adFailedCallback) {
    if (!IsRewardedLoaded()) return;
    AdsController* facade = instance();
    // Both callbacks are stored before the show starts, so a back end that reports during the call
    // already finds them.
    facade->rewardedCallback = std::move(adWatchedCallback);
    facade->rewardedFailedCallback = std::move(adFailedCallback);
    facade->adsNetwork->ShowRewardedAd();
}

void AdsController::Log(std::string_view message) { engine::Log::Info("[ADS] - " + std::string(message)); }

float AdsController::RetryDelay(int failedLoads) {
    // One failure gives 2 s, three give 8 s, and six or more stay at 64 s; zero or less gives 1 s.
    return std::pow(2.0f, static_cast<float>(std::clamp(failedLoads, 0, 6)));
}

void AdsController::Awake() {
    if (instance()) {
        // A duplicate takes its whole scene object with it and returns before touching the
        // registration or any back end.
        engine::World::Destroy(&sceneObject());
        return;
    }
    Registered() = this;
    engine::World::DontDestroyOnLoad(sceneObject());
    adsNetwork = GetComponent<IAdsNetworkController>();
    if (!adsNetwork) {
        engine::Log::Error("[ADS] - no ad back end on " + sceneObject().name() + "; no ad will load");
        return;
    }
    // Consent first: the SDK may start collecting as soon as it is initialised.
    adsNetwork->SetConsent(GameState::saveData().GPDRAccepted);
    adsNetwork->Init();
    Chain(adsNetwork->OnRewardedWatched(), While(*this, &AdsController::OnRewardedWatched));
    Chain(adsNetwork->OnRewardedFailed(), While(*this, &AdsController::OnRewrdedFailed));
    Chain(adsNetwork->OnRewardLoadFailed(), While(*this, &AdsController::OnRewardLoadFailed));
}

void AdsController::RequestRewardedAd() {
    if (adsNetwork) adsNetwork->RequestRewardedAd();
}

void AdsController::OnRewardedWatched() {
    // Taken out first: the callback may show the next ad and store a new pair.
    auto callback = std::move(rewardedCallback);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    rewardedCallback = nullptr;
    if (callback) callback();
    rewardedRetryAttempt = 0;
    RequestRewardedAd();
}

void AdsController::OnRewrdedFailed() {
    auto callback = std::move(rewardedFailedCallback);
    rewardedFailedCallback = nullptr;
    if (callback) callback();
    // The retry count is left alone here; a watched ad is what resets it.
    RequestRewardedAd();
}

void AdsController::OnRewardLoadFailed() {
    // Counted before the delay is computed, so the first failed load waits 2 s, not 1.
    rewardedRetryAttempt += 1;
    StartCoroutine(RetryAfter(RetryDelay(rewardedRetryAttempt)));
}

engine::Routine AdsController::RetryAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    RequestRewardedAd();
}
