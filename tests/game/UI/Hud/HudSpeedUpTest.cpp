// The queue speed-up popup: its lines, the rewarded speed-up and the premium queue upgrade.
#include "game/UI/Hud/HudFixture.h"

#include "game/ADS/AdsRig.h"
#include "game/UI/Hud/QueueSpeedUpView.h"
#include "engine/Scene/Template.h"

namespace {

class HudSpeedUp : public HudFixture {
protected:
    QueueSpeedUpView& OpenPopup() {
        BuildHud();
        Frames();
        hud->SpeedUp();
        popup = static_cast<QueueSpeedUpView*>(BaseView::Top());
        EXPECT_EQ(popup->sceneObject().name(), "QueueSpeedUpView(Clone)");
        Frames();
        return *popup;
    }

    QueueSpeedUpView* popup = nullptr;
};

TEST_F(HudSpeedUp, FirstFrameShowsTheDayTheCountsTheLimitAndTheUpgradePrice) {
    GameState::saveData().daysPlayed = 4;
    GameState::saveData().dailyCheckedCount = 2;
    Queue(1);
    OpenPopup();
    EXPECT_EQ(TextOf(popup->dayText), "Day 5");
    EXPECT_EQ(TextOf(popup->queueState), "Waiting vehicles:   <color=#f7d213>1/2</color>");
    EXPECT_EQ(TextOf(popup->checkedText), "Checked today: 2");
    EXPECT_EQ(TextOf(popup->limitText), "Vehicles per day: 3");
    EXPECT_EQ(TextOf(popup->upgradeText), "+2 vehicles per day");
    EXPECT_EQ(TextOf(popup->upgradeCostText), "Price: 300");
}

TEST_F(HudSpeedUp, NextLineAndButtonFollowTheQueueState) {
    struct Case {
        const char* what;
        int spawnedToday;
        int waiting;
        const char* next;
    };
    const Case cases[] = {
        {"counting", 1, 1, "Next vehicle in 30s"},
        {"queue full", 1, 2, "Queue full"},
        {"queue past its capacity", 1, 3, "Queue full"},
        {"daily limit", 3, 2, "Daily limit reached"},
    };
    OpenPopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::saveData().dailySpawnedCount = c.spawnedToday;
        Queue(c.waiting);
        GameState::saveData().nextVehicleTimestamp = TimeUtility::Now() + TimeUtility::ToTimestamp(31.0f);
        Frames();
        EXPECT_EQ(TextOf(popup->nextText), c.next);
        // No ad back end: the speed-up is never offered.
        EXPECT_FALSE(Usable(popup->speedUpButton));
    }
}

TEST_F(HudSpeedUp, EachGrantedSpeedUpBringsTheNextVehicleHalfAnIntervalForward) {
    OpenPopup();
    const int64_t due = GameState::saveData().nextVehicleTimestamp;
    popup->CompleteSpeedUp();
    EXPECT_EQ(GameState::saveData().nextVehicleTimestamp, due - 30 * TimeUtility::TicksPerSecond);
    popup->CompleteSpeedUp();
    EXPECT_EQ(GameState::saveData().nextVehicleTimestamp, due - 60 * TimeUtility::TicksPerSecond);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Queue_Sped_Up", "Queue_Sped_Up"}));
    EXPECT_TRUE(popup->AdClicked());
}

TEST_F(HudSpeedUp, AfterASpeedUpThePopupClosesAtTheNextQueueChange) {
    OpenPopup();
    Events::OnQueueStateChanged.Raise();
    EXPECT_EQ(BaseView::Top(), popup);  // no speed-up yet: it stays

    popup->CompleteSpeedUp();
    EXPECT_EQ(BaseView::Top(), popup);
    Queue(1);
    Events::OnQueueStateChanged.Raise();
    EXPECT_EQ(BaseView::Top(), hud);
    EXPECT_TRUE(hud->sceneObject().activeSelf());
}

TEST_F(HudSpeedUp, SpeedUpWithoutALoadedAdChangesNothing) {
    OpenPopup();
    const int64_t due = GameState::saveData().nextVehicleTimestamp;
    popup->SpeedUp();
    EXPECT_EQ(GameState::saveData().nextVehicleTimestamp, due);
    EXPECT_FALSE(popup->AdClicked());
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(HudSpeedUp, ALoadedAdEnablesTheSpeedUpWhichPaysOnlyAtTheReward) {
    auto sdk = std::make_shared<ScriptedMediationSdk>();
    BuildLoadedAds(sdk);
    OpenPopup();
    EXPECT_TRUE(Usable(popup->speedUpButton));
    const int64_t due = GameState::saveData().nextVehicleTimestamp;
    popup->SpeedUp();
    EXPECT_EQ(GameState::saveData().nextVehicleTimestamp, due);
    Frames();
    EXPECT_FALSE(Usable(popup->speedUpButton));  // the ad is showing
    sdk->Watched();
    EXPECT_EQ(GameState::saveData().nextVehicleTimestamp, due - 30 * TimeUtility::TicksPerSecond);
    EXPECT_TRUE(popup->AdClicked());
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Queue_Sped_Up"}));
}

TEST_F(HudSpeedUp, ARewardArrivingAfterThePopupClosedStillBringsTheVehicleForward) {
    auto sdk = std::make_shared<ScriptedMediationSdk>();
    BuildLoadedAds(sdk);
    OpenPopup();
    const int64_t due = GameState::saveData().nextVehicleTimestamp;
    popup->SpeedUp();
    engine::World::DestroyImmediate(&popup->sceneObject());
    sdk->Watched();  // must not touch the destroyed popup
    EXPECT_EQ(GameState::saveData().nextVehicleTimestamp, due - 30 * TimeUtility::TicksPerSecond);
}

TEST_F(HudSpeedUp, UpgradeTakesThePriceInPremiumAndRaisesTheDailyLimit) {
    GameState::saveData().premiumMoney = 1000;
    OpenPopup();
    popup->UpgradeQueue();
    EXPECT_EQ(GameState::saveData().premiumMoney, 700);
    EXPECT_EQ(GameState::saveData().queueUpgradeBoughtCount, 1);
    EXPECT_EQ(GameState::QueueDailyLimit(), 5);
    EXPECT_EQ(TextOf(popup->limitText), "Vehicles per day: 5");
    EXPECT_EQ(TextOf(popup->upgradeCostText), "Price: 300");  // one bought: 1^1.5 x 300

    popup->UpgradeQueue();
    EXPECT_EQ(GameState::saveData().premiumMoney, 400);
    EXPECT_EQ(TextOf(popup->limitText), "Vehicles per day: 7");
    EXPECT_EQ(TextOf(popup->upgradeCostText), "Price: 848");  // two bought: 2^1.5 x 300, truncated
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Queue_Upgraded", "Queue_Upgraded"}));
}

TEST_F(HudSpeedUp, UpgradeWithTooLittlePremiumChangesNothing) {
    GameState::saveData().premiumMoney = 299;
    OpenPopup();
    popup->UpgradeQueue();
    EXPECT_EQ(GameState::saveData().premiumMoney, 299);
    EXPECT_EQ(GameState::saveData().queueUpgradeBoughtCount, 0);
    EXPECT_EQ(TextOf(popup->limitText), "Vehicles per day: 3");
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
