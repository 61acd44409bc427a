/*
 * Records the calls that change or start something as text in one list, and leaves the answers to
 * the test. The back end hands over its callbacks through SetCallbacks, which must happen before
 * the test triggers an answer. Answer methods such as Loaded then run those callbacks directly, so
 * their effects are visible as soon as the call returns.
 */
#pragma once
// A mediation SDK that answers only when the test says so, and keeps every call in order.
#include <algorithm>
#include <string>
#include <vector>

#include "game/ADS/IMediationSdk.h"

class ScriptedMediationSdk final : public IMediationSdk {
public:
    void SetCallbacks(MediationCallbacks value) override {
        calls.push_back("SetCallbacks");
        callbacks = std::move(value);
    }
    void SetVerboseLogging(bool enabled) override { calls.push_back(enabled ? "SetVerboseLogging on" : "SetVerboseLogging off"); }
    void SetSdkKey(const std::string& key) override { calls.push_back("SetSdkKey " + key); }
    void Initialize() override { calls.push_back("Initialize"); }
    void SetHasUserConsent(bool consent) override { calls.push_back(consent ? "SetHasUserConsent on" : "SetHasUserConsent off"); }
    void LoadRewardedAd(const std::string& unit) override {
        calls.push_back("LoadRewardedAd " + unit);
        loading = true;
    }
    // The unit is ignored here and below: one pair of flags describes the single ad this SDK
    // knows.
    bool IsRewardedAdLoading(const std::string&) const override { return loading; }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    void ShowRewardedAd(const std::string& unit) override {
        calls.push_back("ShowRewardedAd " + unit);
        // The ad is spent when the show starts, not when it ends, so it stops being ready before
        // any answer arrives.
        ready = false;
    }
    void ShowMediationDebugger() override { calls.push_back("ShowMediationDebugger"); }

    // --- The SDK's answers, when the test wants them ---------------------------------------
    void Initialized() { callbacks.sdkInitialized(); }
    void Loaded() {
        loading = false;
        ready = true;
        callbacks.rewardedLoaded(Unit);
    }
    void LoadFailed(const std::string& error = "No fill") {
        // The flag is cleared before the callback, so a handler that starts a new load at once
        // does not have its flag overwritten afterwards.
        loading = false;
        callbacks.rewardedLoadFailed(Unit, error);
    }
    void Watched() {  // the reward, then the ad is hidden
        callbacks.rewardedReceivedReward(Unit);
        callbacks.rewardedHidden(Unit);
    }
    void DisplayFailed(const std::string& error = "Display failed") { callbacks.rewardedDisplayFailed(Unit, error); }

    // Compares whole entries, so the argument belongs in the text: "LoadRewardedAd unit-7" counts,
    // "LoadRewardedAd" alone gives 0.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    int Loads() const { return Count("LoadRewardedAd " + std::string(Unit)); }

    static constexpr const char* Unit = "unit-7";
    static constexpr const char* Key = "sdk-key-1234";
    std::vector<std::string> calls;
    MediationCallbacks callbacks;
    bool loading = false;
    bool ready = false;
};
