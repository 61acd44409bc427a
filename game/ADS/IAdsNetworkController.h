#pragma once
// IAdsNetworkController: one rewarded-ad back end behind AdsController. Callbacks come back on
// the main thread, on a later frame than the call that caused them.
#include <functional>

class IAdsNetworkController {
public:
    using Callback = std::function<void()>;
    virtual ~IAdsNetworkController() = default;

    virtual Callback& OnRewardedWatched() = 0;   // the user earned the reward
    virtual Callback& OnRewardedFailed() = 0;    // the loaded ad failed to display
    virtual Callback& OnRewardLoadFailed() = 0;  // loading an ad failed

    virtual void Init() = 0;                     // set up the SDK and start loading
    virtual void SetConsent(bool value) = 0;     // the user's data-sharing choice
    virtual void ShowRewardedAd() = 0;           // only while IsRewardedLoaded
    virtual bool IsRewardedLoaded() = 0;
    virtual void RequestRewardedAd() = 0;        // start a load; ignored while one loads or is loaded
};
