#pragma once
// AdsController: the game's one way to rewarded ads. Game code asks whether an ad is loaded and
// asks for one with a reward callback; the facade forwards to the IAdsNetworkController found on
// its own scene object and keeps the next ad loading: after a reward, after a display failure,
// and after a failed load again after 2^min(6, n) seconds of scaled time (n failed loads since
// the last reward).
//
// One facade per run: the first registers and survives scene changes, a later one removes itself.
// The saved data-sharing choice reaches the back end before its Init.
#include <functional>
#include <string_view>

#include "game/ADS/IAdsNetworkController.h"
#include "engine/Scene/Component.h"

class AdsController : public engine::Component {
public:
    static AdsController* instance();  // null while none is registered
    static bool IsRewardedLoaded();     // false without a facade
    // Only with a loaded ad: the pair replaces any pending one; otherwise nothing happens at all.
    static void ShowRewardedAd(std::function<void()> adWatchedCallback, std::function<void()> adFailedCallback);
    static void Log(std::string_view message);  // "[ADS] - {0}"
    static float RetryDelay(int failedLoads);   // seconds before the next load after n failures

    void RequestRewardedAd();  // run by the delayed retry
    int RetryAttempt() const { return rewardedRetryAttempt; }

    int ExecutionOrder() const override { return -300; }  // after the save controller

protected:
    void Awake() override;

private:
    void OnRewardedWatched();
    void OnRewrdedFailed();
    void OnRewardLoadFailed();
    engine::Routine RetryAfter(float seconds);

    IAdsNetworkController* adsNetwork = nullptr;
    std::function<void()> rewardedCallback;
    std::function<void()> rewardedFailedCallback;
    int rewardedRetryAttempt = 0;
};
