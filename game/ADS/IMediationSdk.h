#pragma once
// IMediationSdk: the operations the mediation back end needs of an ad-mediation SDK. Answers
// arrive through the registered callbacks on the main thread.
#include <functional>
#include <string>

struct MediationCallbacks {
    std::function<void()> sdkInitialized;
    std::function<void(const std::string& adUnit)> rewardedLoaded;
    std::function<void(const std::string& adUnit, const std::string& error)> rewardedLoadFailed;
    std::function<void(const std::string& adUnit, const std::string& error)> rewardedDisplayFailed;
    std::function<void(const std::string& adUnit)> rewardedHidden;          // closed by the user
    std::function<void(const std::string& adUnit)> rewardedReceivedReward;  // label and amount unused
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetCallbacks(MediationCallbacks callbacks) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;  // account data: never logged
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdLoading(const std::string& adUnit) const = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;
    virtual void ShowMediationDebugger() = 0;
};
