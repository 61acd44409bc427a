#pragma once
// AdsController: the game's one way to rewarded ads. Until an ad back end is wired there is no
// registered facade, so no ad is ever loaded: every ad button shows disabled and a show request
// does nothing (no ad, no callback).
#include <functional>

class AdsController {
public:
    static bool IsRewardedLoaded();
    // The reward callback runs once the reward is granted; neither runs when no ad is loaded.
    static void ShowRewardedAd(std::function<void()> adWatchedCallback, std::function<void()> adFailedCallback);
};
