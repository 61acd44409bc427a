// The local mediation stand-in behind the real facade, as the main scene builds it: loads answer
// on a later frame, a show opens our own full-screen advert, and the reward comes only after its
// countdown and the close button.
#include "game/ADS/LocalMediationSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ADS/AdsController.h"
#include "game/ADS/AdsRig.h"
#include "game/UI/Advert/AdvertView.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Advert/AdsTemplate.h"
#include "game/UI/BaseView.h"
#include "engine/Core/Log.h"
#include "engine/Scene/World.h"

namespace {

class LocalMediation : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
        logged = engine::Log::OnMessage().Subscribe(
            [this](engine::LogType, const std::string& line) { log.push_back(line); });
        settings.sdkKey = "secret-sdk-key-42";
        settings.rewardedAdUnitId = "unit-local";
        settings.loadFrames = 3;
        settings.advertSeconds = 2.0f;
    }
    void TearDown() override { LanguageController::Shutdown(); }

    void Build() { AdsTemplate::Build(settings); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    // Frames until an ad is loaded; -1 when none within a second.
    int FramesUntilLoaded() {
        for (int i = 1; i <= 60; ++i) {
            Frames();
            if (AdsController::IsRewardedLoaded()) return i;
        }
        return -1;
    }
    static AdvertView* Advert() { return dynamic_cast<AdvertView*>(BaseView::Top()); }

    AdsSettings settings;
    HalfSecondBackend backend;
    std::vector<std::string> log;
    engine::Subscription logged;
    int watched = 0;
};

TEST_F(LocalMediation, LoadsOnALaterFrameThenShowsTheAdvertAndRewardsAfterItsCountdown) {
    Build();
    EXPECT_FALSE(AdsController::IsRewardedLoaded());
    EXPECT_EQ(FramesUntilLoaded(), 1 + settings.loadFrames);  // initialised on the first frame

    AdsController::ShowRewardedAd([this] { ++watched; }, nullptr);
    AdvertView* advert = Advert();
    ASSERT_NE(advert, nullptr);
    Frames();
    EXPECT_TRUE(advert->countdownText->sceneObject().activeSelf());
    EXPECT_EQ(advert->countdownText->text(), "Your reward in 02s");
    EXPECT_FALSE(advert->closeButton->activeSelf());
    advert->Close();  // too early: nothing
    Frames(2);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(Advert(), advert);

    Frames(2);
    EXPECT_TRUE(advert->closeButton->activeSelf());
    EXPECT_FALSE(advert->countdownText->sceneObject().activeSelf());
    advert->Close();
    EXPECT_EQ(watched, 0);  // the answer comes on a later frame
    Frames();
    EXPECT_EQ(watched, 1);
    EXPECT_NE(Advert(), advert);
    EXPECT_EQ(FramesUntilLoaded(), settings.loadFrames);  // the next ad
}

TEST_F(LocalMediation, FailsTheLoadsAndShowsItIsToldToFail) {
    settings.failLoads = 1;
    settings.failShows = 1;
    Build();
    Frames(1 + settings.loadFrames);
    EXPECT_FALSE(AdsController::IsRewardedLoaded());
    EXPECT_EQ(AdsController::instance()->RetryAttempt(), 1);
    EXPECT_GT(FramesUntilLoaded(), 0);  // the retry two seconds later loads

    bool failed = false;
    AdsController::ShowRewardedAd([this] { ++watched; }, [&] { failed = true; });
    EXPECT_EQ(Advert(), nullptr);
    Frames();
    EXPECT_TRUE(failed);
    EXPECT_EQ(watched, 0);
}

TEST_F(LocalMediation, AnAdvertTakenAwayUnwatchedPaysNothingAndTheNextAdLoads) {
    Build();
    FramesUntilLoaded();
    AdsController::ShowRewardedAd([this] { ++watched; }, nullptr);
    engine::World::Destroy(&Advert()->sceneObject());
    Frames(2);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(FramesUntilLoaded(), settings.loadFrames);
}

TEST_F(LocalMediation, TheSdkKeyNeverReachesTheLog) {
    Build();
    FramesUntilLoaded();
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log) EXPECT_EQ(line.find(settings.sdkKey), std::string::npos) << line;
}

}  // namespace
