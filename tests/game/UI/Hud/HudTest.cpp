// The checkpoint HUD: date, queue counter, countdown, the exclusive gate and inspect buttons,
// the quest dot and the popup it opens.
#include "game/UI/Hud/HudFixture.h"

#include "game/VehicleQueueControler.h"
#include "game/Vehicles/VehicleObject.h"
#include "engine/Scene/Template.h"

namespace {

class Hud : public HudFixture {
protected:
    // A queue whose vehicles are bare boxes without a road rider.
    static VehicleQueueControler& BoxQueue() {
        auto& queue = engine::SceneObject::Create("Queue").AddComponent<VehicleQueueControler>();
        queue.vehicles.push_back(engine::Template("Box", [](engine::SceneObject* parent) -> engine::SceneObject& {
            auto& root = engine::SceneObject::Create("Box", parent);
            root.AddComponent<VehicleObject>();
            return root;
        }));
        return queue;
    }
};

TEST_F(Hud, FirstFrameShowsTheGameDateAndTheQueueOutOfItsCapacity) {
    Queue(1);
    BuildHud();
    Frames();
    EXPECT_EQ(TextOf(hud->dateText), "1983\nDecember");  // 2026 reads as the game year 1981 + 2
    EXPECT_EQ(TextOf(hud->dateDayText), "26");
    EXPECT_EQ(TextOf(hud->queueCounterText), "1/2");
    ASSERT_EQ(GameState::activeViews().size(), 1u);
    EXPECT_EQ(BaseView::Top(), hud);
    EXPECT_EQ(hud->sceneObject().name(), "CheckpointHUD");
}

TEST_F(Hud, QueueChangesUpdateTheCounter) {
    BuildHud();
    Frames();
    EXPECT_EQ(TextOf(hud->queueCounterText), "0/2");
    Queue(2);
    Events::OnQueueStateChanged.Raise();
    EXPECT_EQ(TextOf(hud->queueCounterText), "2/2");
}

TEST_F(Hud, CountdownShowsTheTimeLeftOrWhyNoVehicleComes) {
    struct Case {
        const char* what;
        int spawnedToday;
        int waiting;
        const char* state;  // null: the countdown runs
    };
    const Case cases[] = {
        {"room and time left", 1, 1, nullptr},
        {"queue exactly full", 1, 2, "Queue full"},
        {"queue past its capacity (the tutorial adds beyond it)", 1, 3, "Queue full"},
        {"daily limit reached", 3, 0, "Daily limit reached"},
        {"daily limit wins over a full queue", 3, 2, "Daily limit reached"},
    };
    BuildHud();
    Frames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::saveData().dailySpawnedCount = c.spawnedToday;
        Queue(c.waiting);
        GameState::saveData().nextVehicleTimestamp = TimeUtility::Now() + TimeUtility::ToTimestamp(66.0f);
        Frames();  // the clock moves one second before the HUD updates
        const bool counting = c.state == nullptr;
        EXPECT_EQ(hud->timerTextObj->activeSelf(), counting);
        EXPECT_EQ(hud->timerStateText->sceneObject().activeSelf(), !counting);
        if (counting) {
            EXPECT_EQ(TextOf(hud->queueTimerText), "01m 05s");
        } else {
            EXPECT_EQ(TextOf(hud->timerStateText), c.state);
        }
    }
}

TEST_F(Hud, CountdownFormatsHoursMinutesAndSeconds) {
    const std::pair<float, const char*> cases[] = {
        {3600.0f + 120.0f + 5.0f + 1.0f, "01h 02m 05s"},
        {60.0f + 1.0f, "01m 00s"},
        {9.0f + 1.0f, "09s"},
    };
    BuildHud();
    for (auto [seconds, text] : cases) {
        GameState::saveData().nextVehicleTimestamp = TimeUtility::Now() + TimeUtility::ToTimestamp(seconds);
        Frames();
        EXPECT_EQ(TextOf(hud->queueTimerText), text) << seconds;
    }
}

// --- The gate and inspect buttons ---------------------------------------------------------------

TEST_F(Hud, GateButtonIsShownButUnusableUntilTheHeadArrivesAtTheGate) {
    BuildHud();
    Frames();
    EXPECT_TRUE(Shown(hud->openGateBtn));
    EXPECT_FALSE(Usable(hud->openGateBtn));
    EXPECT_FALSE(Shown(hud->startInspectionBtn));

    for (RoadSegment other : {RoadSegment::Driveway, RoadSegment::LetIn, RoadSegment::TurnAway}) {
        Events::CarFinishedRiding.Raise(nullptr, other);
        EXPECT_FALSE(Usable(hud->openGateBtn)) << static_cast<int>(other);
    }
    Events::CarFinishedRiding.Raise(nullptr, RoadSegment::Start);
    EXPECT_TRUE(Usable(hud->openGateBtn));
}

TEST_F(Hud, OpeningTheGateSendsTheHeadInAndOffersTheInspectionOnceItArrives) {
    BuildHud(&BoxQueue());
    Frames();
    Queue(2);
    auto head = GameState::saveData().npcQueue.front();
    Events::CarFinishedRiding.Raise(nullptr, RoadSegment::Start);

    hud->openGateBtn->Press();
    EXPECT_EQ(GameState::saveData().inspectedNpc, head);
    EXPECT_EQ(GameState::saveData().npcQueue.size(), 1u);
    EXPECT_EQ(TextOf(hud->queueCounterText), "1/2");
    EXPECT_FALSE(Shown(hud->openGateBtn));
    EXPECT_TRUE(Shown(hud->startInspectionBtn));
    EXPECT_FALSE(Usable(hud->startInspectionBtn));

    Events::CarFinishedRiding.Raise(nullptr, RoadSegment::Start);  // the next head at the gate
    EXPECT_FALSE(Usable(hud->startInspectionBtn));
    Events::CarFinishedRiding.Raise(nullptr, RoadSegment::Driveway);
    EXPECT_TRUE(Usable(hud->startInspectionBtn));
}

TEST_F(Hud, OpenGateWithAnEmptyQueueDoesNothing) {
    BuildHud(&BoxQueue());
    Frames();
    hud->OpenGate();
    EXPECT_TRUE(Shown(hud->openGateBtn));
    EXPECT_FALSE(Shown(hud->startInspectionBtn));
    EXPECT_FALSE(GameState::saveData().inspectedNpc);
}

TEST_F(Hud, RestartWithAnCurrentTravellerOffersTheInspectionWhenItsArrivalIsAnnounced) {
    GameState::saveData().inspectedNpc = Waiting();
    BuildHud();
    Frames();
    EXPECT_FALSE(Shown(hud->openGateBtn));
    EXPECT_TRUE(Shown(hud->startInspectionBtn));
    EXPECT_FALSE(Usable(hud->startInspectionBtn));
    Events::CarFinishedRiding.Raise(nullptr, RoadSegment::Driveway);
    EXPECT_TRUE(Usable(hud->startInspectionBtn));
}

TEST_F(Hud, StartInspectionOpensTheInspectionScreenOnlyForAnCurrentTraveller) {
    BuildHud();
    hud->inspectionViewPrefab = engine::Template("InspectionMainView", [](engine::SceneObject* parent) -> engine::SceneObject& {
        auto& root = engine::SceneObject::Create("InspectionMainView", parent);
        root.AddComponent<BaseView>();
        return root;
    });
    Frames();
    hud->StartInspection();
    EXPECT_EQ(BaseView::Top(), hud);
    GameState::saveData().inspectedNpc = Waiting();
    hud->StartInspection();
    ASSERT_NE(BaseView::Top(), hud);
    EXPECT_EQ(BaseView::Top()->sceneObject().name(), "InspectionMainView(Clone)");
}

TEST_F(Hud, BackOnTopRederivesTheButtons) {
    BuildHud();
    Frames();
    hud->SpeedUp();
    Frames();
    ASSERT_NE(BaseView::Top(), hud);

    // Meanwhile a vehicle was decided and the next head stands at the gate (no live vehicle here).
    Queue(1);
    BaseView::Top()->CloseView(false);
    EXPECT_EQ(BaseView::Top(), hud);
    EXPECT_TRUE(Shown(hud->openGateBtn));
    EXPECT_TRUE(Usable(hud->openGateBtn));

    hud->SpeedUp();
    Frames();
    Queue(0);
    BaseView::Top()->CloseView(false);
    EXPECT_FALSE(Usable(hud->openGateBtn));
}

// --- Quest dot and popup ------------------------------------------------------------------------

TEST_F(Hud, QuestDotShowsAFinishedQuestWhoseRewardWaits) {
    engine::SceneObject& dot = engine::SceneObject::Create("QuestsIndicator");
    BuildHud();
    hud->questsIndicator = &dot;
    auto quest = std::make_shared<QuestData>();
    GameState::saveData().questData = {quest};
    Frames();
    EXPECT_FALSE(dot.activeSelf());

    quest->isFinished = true;
    Events::QuestFinished.Raise(quest);
    EXPECT_TRUE(dot.activeSelf());

    quest->rewardCollected = true;
    hud->CheckQuestInidcator();
    EXPECT_FALSE(dot.activeSelf());
}

TEST_F(Hud, ScreenButtonsWithoutTheirScreenAreLeftOut) {
    BuildHud();
    EXPECT_FALSE(engine::World::FindObject("QuestBoardButton"));
    EXPECT_FALSE(engine::World::FindObject("BaseButton"));
    EXPECT_TRUE(engine::World::FindObject("SettingsButton"));
    EXPECT_TRUE(engine::World::FindObject("OpenGateButton"));
}

TEST_F(Hud, TheQueuePanelOpensTheSpeedUpPopupOverTheHud) {
    BuildHud();
    Frames();
    hud->SpeedUp();
    ASSERT_EQ(GameState::activeViews().size(), 2u);
    EXPECT_EQ(BaseView::Top()->sceneObject().name(), "QueueSpeedUpView(Clone)");
    EXPECT_FALSE(hud->sceneObject().activeSelf());
}

}  // namespace
