#pragma once
// LocalMediationSdk: our stand-in for the ad-mediation SDK; nothing reaches a network. A load
// answers after AdsSettings::loadFrames frames, a show opens the advert template on top of the
// screens, and every answer is delivered by Pump() on a later frame, on the main thread. The
// first failLoads loads and failShows shows fail, as a real SDK's would without fill.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ADS/AdsSettings.h"
#include "game/ADS/IMediationSdk.h"
#include "engine/Scene/Template.h"

class LocalMediationSdk final : public IMediationSdk, public std::enable_shared_from_this<LocalMediationSdk> {
public:
    LocalMediationSdk(const AdsSettings& settings, engine::Template advert);

    void SetCallbacks(MediationCallbacks callbacks) override;
    void SetVerboseLogging(bool enabled) override;
    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void SetHasUserConsent(bool consent) override;
    void LoadRewardedAd(const std::string& adUnit) override;
    bool IsRewardedAdLoading(const std::string& adUnit) const override;
    bool IsRewardedAdReady(const std::string& adUnit) const override;
    void ShowRewardedAd(const std::string& adUnit) override;
    void ShowMediationDebugger() override;

    void Pump();  // delivers the answers that are due this frame
    bool HasUserConsent() const { return consent; }
    bool HasSdkKey() const { return !sdkKey.empty(); }

private:
    enum class AdState { None, Loading, Ready, Showing };
    void Later(int frames, std::function<void()> answer);
    void Verbose(const std::string& line) const;
    void AdvertClosed(bool watched);

    AdsSettings settings;
    engine::Template advert;
    MediationCallbacks callbacks;
    std::string sdkKey;
    std::string shownUnit;
    bool verbose = false;
    bool consent = false;
    AdState state = AdState::None;
    struct Answer {
        int64_t dueFrame;
        std::function<void()> deliver;
    };
    std::vector<Answer> answers;
};
