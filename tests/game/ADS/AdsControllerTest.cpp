// The rewarded-ad facade over the mediation back end: what is loaded when, which callback runs,
// the retry pause after failed loads, the consent before Init and the log lines.
#include "game/ADS/AdsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ADS/AdsRig.h"
#include "game/GameState/GameState.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/World.h"

namespace {

// Drives the facade from both ends: tests call AdsController as the game would, and make the
// shared scripted SDK answer through the same pointer the back end holds. The frames move the
// clock for the retry pauses.
class Ads : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        logged = engine::Log::OnMessage().Subscribe([this](engine::LogType, const std::string& line) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test that keeps other log output out.
            if (line.rfind("[ADS]", 0) == 0) log.push_back(line);
        });
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    // Scaled seconds from now until the back end asks for the next ad; -1 within two minutes none.
    float SecondsUntilNextLoad() {
        const int before = sdk->Loads();
        const float start = engine::Time::time();
        // At normal time scale the longest expected pause, 64 seconds, takes 128 half-second
        // frames, well inside this limit. Half-second steps are exact in a float, which is why the
        // tests can compare the pauses with plain equality.
        for (int i = 0; i < 400; ++i) {
            Frames();
            if (sdk->Loads() > before) return engine::Time::time() - start;
        }
        return -1;
    }

    std::shared_ptr<ScriptedMediationSdk> sdk = std::make_shared<ScriptedMediationSdk>();
    HalfSecondBackend backend;
    std::vector<std::string> log;
    engine::Subscription logged;
    int watched = 0, failed = 0;
    std::function<void()> onWatched = [this] { ++watched; };
    std::function<void()> onFailed = [this] { ++failed; };
};

TEST_F(Ads, LoadedStateFollowsTheSdkAndNothingIsLoadedWithoutAFacade) {
    EXPECT_FALSE(AdsController::IsRewardedLoaded());
    AdsController::ShowRewardedAd(onWatched, onFailed);  // no facade: nothing, no crash

    BuildAds(sdk);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool loaded;
    };
    // The steps build on each other: every row acts on the state the row before it left, so their
    // order matters.
    const Step steps[] = {
        {"initialising", [] {}, false},
        {"loading", [this] { sdk->Initialized(); }, false},
        {"loaded", [this] { sdk->Loaded(); }, true},
        {"shown", [this] { AdsController::ShowRewardedAd(onWatched, onFailed); }, false},
        {"rewarded, next loading", [this] { sdk->Watched(); }, false},
        {"next failed", [this] { sdk->LoadFailed(); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(AdsController::IsRewardedLoaded(), step.loaded);
    }
    EXPECT_EQ(watched, 1);
    // The last step failed a load, not a show, so the failure callback must stay unused.
    EXPECT_EQ(failed, 0);
}

TEST_F(Ads, ShowWithoutALoadedAdRunsNeitherCallbackEver) {
    BuildAds(sdk);
    sdk->Initialized();
    AdsController::ShowRewardedAd(onWatched, onFailed);
    // The facade turns the show down before it reaches the SDK. It must not keep the callbacks
    // either, or the answers below would run them for an ad that was not shown.
    EXPECT_EQ(sdk->Count(std::string("ShowRewardedAd ") + ScriptedMediationSdk::Unit), 0);
    sdk->Loaded();
    sdk->Watched();  // an answer nobody asked for
    sdk->DisplayFailed();
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(failed, 0);
}

TEST_F(Ads, EachAnswerRunsOnlyItsOwnShowsCallbackOnce) {
    BuildLoadedAds(sdk);
    AdsController::ShowRewardedAd(onWatched, onFailed);
    sdk->Watched();
    EXPECT_EQ(watched, 1);

    int secondFailed = 0;
    sdk->Loaded();
    // The second show passes its own failure callback, so a callback left over from the first show
    // would be noticed in the failed counter.
    AdsController::ShowRewardedAd(onWatched, [&] { ++secondFailed; });
    sdk->DisplayFailed();
    EXPECT_EQ(watched, 1);  // the first reward is not paid again
    EXPECT_EQ(secondFailed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(sdk->loading);  // a display failure asks for the next ad
}

TEST_F(Ads, TheRewardAndTheHiddenAdEachAskTheSdkForALoad) {
    BuildLoadedAds(sdk);
    EXPECT_EQ(sdk->Loads(), 1);
    AdsController::ShowRewardedAd(onWatched, nullptr);
    sdk->Watched();
    EXPECT_EQ(sdk->Loads(), 3);  // the facade's reward handler, then the hidden ad
    AdsController::instance()->RequestRewardedAd();  // while loading: the SDK decides
    EXPECT_EQ(sdk->Loads(), 4);
}

TEST_F(Ads, FailedLoadsAreRetriedAfterADoublingPauseThatARewardResets) {
    BuildAds(sdk);
    sdk->Initialized();
    std::vector<float> pauses;
    for (int i = 0; i < 7; ++i) {
        // Each round fails the request that the round before waited for, so a failure always
        // answers a real load.
        sdk->LoadFailed();
        pauses.push_back(SecondsUntilNextLoad());
    }
    // The pause is 2 to the power of the attempt, with the exponent held at 6: attempt 3 gives 8
    // seconds, attempts 6 and 7 both give 64. The attempt counter itself goes on to 7.
    EXPECT_EQ(pauses, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(AdsController::instance()->RetryAttempt(), 7);

    sdk->Loaded();
    AdsController::ShowRewardedAd(onWatched, nullptr);
    sdk->Watched();
    EXPECT_EQ(AdsController::instance()->RetryAttempt(), 0);
    // This fails the load that the reward started. With the counter back at 0 it is attempt 1
    // again, so the pause is 2 seconds.
    sdk->LoadFailed();
    EXPECT_EQ(SecondsUntilNextLoad(), 2);
}

TEST_F(Ads, TheRetryPauseIsScaledGameTime) {
    BuildAds(sdk);
    sdk->Initialized();
    engine::Time::SetTimeScale(2.0f);
    sdk->LoadFailed();
    const float realStart = engine::Time::unscaledTime();
    EXPECT_EQ(SecondsUntilNextLoad(), 2);
    // At double speed a half-second frame adds one scaled second, so the pause of 2 takes two
    // frames, or one unscaled second.
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime() - realStart, 1.0f);
}

TEST_F(Ads, TheSavedConsentReachesTheSdkBeforeItsInit) {
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        // The facade of the previous pass has to go first: a second one would remove itself and
        // leave its SDK uninitialised. In the first pass there is none yet.
        if (AdsController::instance()) engine::World::DestroyImmediate(&AdsController::instance()->sceneObject());
        // The back end reads the consent as it wakes inside BuildAds, so the value must be in the
        // save before that call.
        GameState::saveData().GPDRAccepted = accepted;
        sdk = std::make_shared<ScriptedMediationSdk>();
        BuildAds(sdk);
        const std::vector<std::string> expected = {
            accepted ? "SetHasUserConsent on" : "SetHasUserConsent off", "SetCallbacks", "SetVerboseLogging on",
            std::string("SetSdkKey ") + ScriptedMediationSdk::Key, "Initialize"};
        EXPECT_EQ(sdk->calls, expected);
    }
}

TEST_F(Ads, AnSdkInitialisedInADevelopmentBuildLoadsThenOpensTheDebugger) {
    engine::Application::SetDevelopmentBuild(true);
    BuildAds(sdk);
    // Drops the setup calls, so the list below holds only the reaction to the finished
    // initialisation.
    sdk->calls.clear();
    sdk->Initialized();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{std::string("LoadRewardedAd ") + ScriptedMediationSdk::Unit,
                                                    "ShowMediationDebugger"}));
    // The flag belongs to the whole application, so it is put back for the tests that follow.
    engine::Application::SetDevelopmentBuild(false);
}

TEST_F(Ads, ASecondFacadeRemovesItselfAndTheFirstKeepsItsBackEnd) {
    AdsController& first = BuildLoadedAds(sdk);
    auto other = std::make_shared<ScriptedMediationSdk>();
    AdsController& second = BuildAds(other);
    // The Ref turns false once its object is gone, whereas the plain reference must not be used
    // after the frame below.
    engine::Ref<AdsController> secondRef = &second;
    Frames();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdsController::instance(), &first);
    EXPECT_TRUE(other->calls.empty());  // never initialised
    EXPECT_TRUE(AdsController::IsRewardedLoaded());
}

TEST_F(Ads, BackEndLogLinesAndTheirOrder) {
    BuildAds(sdk);
    sdk->Initialized();
    sdk->LoadFailed("no network");
    EXPECT_EQ(AdsController::instance()->RetryAttempt(), 1);  // the facade's handler ran after the line
    SecondsUntilNextLoad();
    sdk->Loaded();
    AdsController::ShowRewardedAd(onWatched, nullptr);
    sdk->DisplayFailed("renderer lost");
    sdk->Loaded();
    AdsController::ShowRewardedAd(onWatched, nullptr);
    sdk->Watched();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "[ADS] - Rewarded Ad Requested",
                       "[ADS] - Rewarded Ad failed to load with message: no network",
                       "[ADS] - Rewarded Ad Requested",
                       "[ADS] - Rewarded Ad Loaded",
                       "[ADS] - Rewarded failed to show with message: renderer lost",
                       "[ADS] - Rewarded Ad Requested",
                       "[ADS] - Rewarded Ad Loaded",
                       "[ADS] - RewardedVideoAdWatched",
                       "[ADS] - Rewarded Ad Requested",
                       "[ADS] - Rewarded Ad Requested",
                   }));
}

}  // namespace
