#include "game/ADS/LocalMediationSdk.h"

#include <algorithm>

#include "game/ADS/IAdvertScreen.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/SceneObject.h"

LocalMediationSdk::LocalMediationSdk(const AdsSettings& settings, engine::Template advert)
    : settings(settings), advert(std::move(advert)) {
    // At least one frame of delay keeps a load's answer out of the current frame: a setting of 0
    // becomes 1.
    this->settings.loadFrames = std::max(1, settings.loadFrames);
}

void LocalMediationSdk::SetCallbacks(MediationCallbacks value) { callbacks = std::move(value); }
void LocalMediationSdk::SetVerboseLogging(bool enabled) { verbose = enabled; }
void LocalMediationSdk::SetSdkKey(const std::string& key) { sdkKey = key; }
void LocalMediationSdk::SetHasUserConsent(bool value) { consent = value; }

void LocalMediationSdk::Initialize() {
    Verbose(std::string("initialising the local stand-in, ") + (sdkKey.empty() ? "without" : "with") +
            " an SDK key, consent " + (consent ? "given" : "not given"));
    Later(1, [this] {
        if (callbacks.sdkInitialized) callbacks.sdkInitialized();
    });
}

void LocalMediationSdk::LoadRewardedAd(const std::string& adUnit) {
    if (state != AdState::None) return;
    state = AdState::Loading;
    Verbose("loading a rewarded ad");
    Later(settings.loadFrames, [this, adUnit] {
        // The counter is used up when the answer arrives: with failLoads at 2, two loads end in
        // None and the third reaches Ready.
        if (settings.failLoads > 0) {
            --settings.failLoads;
            state = AdState::None;
            if (callbacks.rewardedLoadFailed) callbacks.rewardedLoadFailed(adUnit, "No fill");
            return;
        }
        state = AdState::Ready;
        if (callbacks.rewardedLoaded) callbacks.rewardedLoaded(adUnit);
    });
}

bool LocalMediationSdk::IsRewardedAdLoading(const std::string&) const { return state == AdState::Loading; }
bool LocalMediationSdk::IsRewardedAdReady(const std::string&) const { return state == AdState::Ready; }

void LocalMediationSdk::ShowRewardedAd(const std::string& adUnit) {
    if (state != AdState::Ready) return;
    if (settings.failShows > 0) {
        --settings.failShows;
        state = AdState::None;
        Later(1, [this, adUnit] {
            if (callbacks.rewardedDisplayFailed) callbacks.rewardedDisplayFailed(adUnit, "Display failed");
        });
        return;
    }
    state = AdState::Showing;
    shownUnit = adUnit;
    auto* view = engine::Instantiate(advert).GetComponent<IAdvertScreen>();
    if (!view) {
        engine::Log::Error("MEDIATION: the advert template has no AdvertView");
        AdvertClosed(false);
        return;
    }
    // The advert may outlive the SDK at shutdown.
    std::weak_ptr<LocalMediationSdk> self = weak_from_this();
    view->Play(settings.advertSeconds, [self](bool watched) {
        if (auto sdk = self.lock()) sdk->AdvertClosed(watched);
    });
}

// The state is cleared at once, so a new load may start before the callbacks run. The unit is
// copied because a later show overwrites shownUnit. The reward goes out before the hidden
// callback, and an unwatched advert sends only the latter.
void LocalMediationSdk::AdvertClosed(bool watched) {
    state = AdState::None;
    const std::string adUnit = shownUnit;
    Later(1, [this, adUnit, watched] {
        if (watched && callbacks.rewardedReceivedReward) callbacks.rewardedReceivedReward(adUnit);
        if (callbacks.rewardedHidden) callbacks.rewardedHidden(adUnit);
    });
}

void LocalMediationSdk::ShowMediationDebugger() { Verbose("the local stand-in has no mediation debugger"); }

void LocalMediationSdk::Later(int frames, std::function<void()> answer) {
    answers.push_back({engine::Time::frameCount() + frames, std::move(answer)});
}

void LocalMediationSdk::Pump() {
    const int64_t now = engine::Time::frameCount();
    // Due answers leave the queue before any of them runs, because a callback may start a load,
    // and Later would then grow the vector during the walk. An answer queued that way at frame 100
    // with a delay of 1 waits for frame 101.
    std::vector<Answer> due;
    for (auto it = answers.begin(); it != answers.end();) {
        if (it->dueFrame <= now) {
            due.push_back(std::move(*it));
            it = answers.erase(it);
        } else {
            ++it;
        }
    }
    for (Answer& answer : due) answer.deliver();
}

void LocalMediationSdk::Verbose(const std::string& line) const {
    if (verbose) engine::Log::Info("MEDIATION: " + line);
}
