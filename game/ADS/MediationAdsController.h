#pragma once
// MediationAdsController: the rewarded-ad back end over an ad-mediation SDK. It sits on the
// facade's scene object, initialises the SDK with the game's key, loads and shows the ads of one
// ad unit, logs each step through AdsController::Log and turns the SDK's answers into the
// interface's callbacks.
#include <memory>
#include <string>

#include "game/ADS/IAdsNetworkController.h"
#include "game/ADS/IMediationSdk.h"
#include "engine/Scene/Component.h"

class MediationAdsController : public engine::Component, public IAdsNetworkController {
public:
    std::string RewardedAdUnitId;  // account data from content/services.json
    std::string MediationSdkKey;   // account data: passed to the SDK, never logged
    std::shared_ptr<IMediationSdk> sdk;

    Callback& OnRewardedWatched() override { return onRewardedWatched; }
    Callback& OnRewardedFailed() override { return onRewardedFailed; }
    Callback& OnRewardLoadFailed() override { return onRewardLoadFailed; }

    void Init() override;
    void SetConsent(bool value) override;
    void ShowRewardedAd() override;
    bool IsRewardedLoaded() override;
    void RequestRewardedAd() override;

private:
    void SdkInitialized();
    void RewardedLoadFailed(const std::string& error);
    void RewardedDisplayFailed(const std::string& error);
    void RewardReceived();

    Callback onRewardedWatched;
    Callback onRewardedFailed;
    Callback onRewardLoadFailed;
};
