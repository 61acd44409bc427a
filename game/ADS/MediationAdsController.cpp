#include "game/ADS/MediationAdsController.h"

#include "game/ADS/AdsController.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/Ref.h"

void MediationAdsController::Init() {
    if (!sdk) {
        AdsController::Log("no mediation SDK; no ad will load");
        return;
    }
    // The SDK is shared and may keep these callbacks longer than this component lives, so those
    // that use the controller test the Ref first.
    engine::Ref<MediationAdsController> self = this;
    MediationCallbacks callbacks;
    callbacks.sdkInitialized = [self] {
        if (self) self->SdkInitialized();
    };
    callbacks.rewardedReceivedReward = [self](const std::string&) {
        if (self) self->RewardReceived();
    };
    callbacks.rewardedDisplayFailed = [self](const std::string&, const std::string& error) {
        if (self) self->RewardedDisplayFailed(error);
    };
    callbacks.rewardedHidden = [self](const std::string&) {
        if (self) self->RequestRewardedAd();
    };
    callbacks.rewardedLoadFailed = [self](const std::string&, const std::string& error) {
        if (self) self->RewardedLoadFailed(error);
    };
    callbacks.rewardedLoaded = [](const std::string&) { AdsController::Log("Rewarded Ad Loaded"); };
    // Callbacks and key are handed over before Initialize, so its answer finds them in place and
    // can start the first load.
    sdk->SetCallbacks(std::move(callbacks));
    sdk->SetVerboseLogging(true);
    sdk->SetSdkKey(MediationSdkKey);
    sdk->Initialize();
}

void MediationAdsController::SetConsent(bool value) {
    if (sdk) sdk->SetHasUserConsent(value);
}

void MediationAdsController::ShowRewardedAd() {
    // IsRewardedLoaded also covers a null sdk, which makes the call safe to forward; without a
    // ready ad nothing happens.
    if (IsRewardedLoaded()) sdk->ShowRewardedAd(RewardedAdUnitId);
}

bool MediationAdsController::IsRewardedLoaded() { return sdk && sdk->IsRewardedAdReady(RewardedAdUnitId); }

void MediationAdsController::RequestRewardedAd() {
    // Every request reaches the SDK, even while one is loading: a watched ad asks twice (the
    // reward and the hidden ad), and the SDK keeps one load per ad unit.
    if (!sdk) return;
    AdsController::Log("Rewarded Ad Requested");
    sdk->LoadRewardedAd(RewardedAdUnitId);
}

void MediationAdsController::SdkInitialized() {
    RequestRewardedAd();
    if (engine::Application::isDevelopmentBuild()) sdk->ShowMediationDebugger();
}

// No new load is started here; whoever set onRewardLoadFailed decides when to call
// RequestRewardedAd again.
void MediationAdsController::RewardedLoadFailed(const std::string& error) {
    AdsController::Log("Rewarded Ad failed to load with message: " + error);
    if (onRewardLoadFailed) onRewardLoadFailed();
}

void MediationAdsController::RewardedDisplayFailed(const std::string& error) {
    AdsController::Log("Rewarded failed to show with message: " + error);
    if (onRewardedFailed) onRewardedFailed();
}

// Only reports the reward. The next load is requested by the hidden callback, which also comes for
// an ad closed without reward.
void MediationAdsController::RewardReceived() {
    AdsController::Log("RewardedVideoAdWatched");
    if (onRewardedWatched) onRewardedWatched();
}
