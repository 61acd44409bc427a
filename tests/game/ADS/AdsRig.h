#pragma once
// The rewarded-ad object as the main scene makes it, over a scripted SDK, and a frame clock
// that moves half a second per frame.
#include <gtest/gtest.h>

#include <memory>

#include "game/ADS/ScriptedMediationSdk.h"
#include "game/ADS/AdsController.h"
#include "game/ADS/MediationAdsController.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "support/FixedStepBackend.h"

struct HalfSecondBackend : FixedStepBackend {
    HalfSecondBackend() : FixedStepBackend(0.5f) {}
};

// Builds the facade with its back end outside a build, so it wakes at once.
inline AdsController& BuildAds(const std::shared_ptr<ScriptedMediationSdk>& sdk) {
    auto& object = engine::SceneObject::Create("AdsController");
    auto& backEnd = object.AddComponent<MediationAdsController>();
    backEnd.RewardedAdUnitId = ScriptedMediationSdk::Unit;
    backEnd.MediationSdkKey = ScriptedMediationSdk::Key;
    backEnd.sdk = sdk;
    return object.AddComponent<AdsController>();
}

// A facade with an ad loaded and ready.
inline AdsController& BuildLoadedAds(const std::shared_ptr<ScriptedMediationSdk>& sdk) {
    AdsController& facade = BuildAds(sdk);
    sdk->Initialized();
    sdk->Loaded();
    return facade;
}
