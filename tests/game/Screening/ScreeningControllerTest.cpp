// One inspection through the controller: the two-frame start, resuming a saved inspection, and
// the decision with its payout, prisoner, ranking score, result screen and finish event.
#include "game/Screening/ScreeningController.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Localization/LanguageController.h"
#include "game/ProgressionHooks.h"
#include "game/UI/Notifications/NotificationsTemplate.h"
#include "game/UI/Notifications/InGameNotifications.h"
#include "game/UI/Notifications/NotificationPanel.h"
#include "engine/Json/Json.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "game/Screening/ScreeningFixture.h"

namespace {

using Decision = InspectionDecision;
using Type = DocumentFieldType;

// Supplies one traveller whose rows are, by index, 0 the name, 1 the forged passport number, 2 the
// regulation and 3 the cargo line, declared as 2 but carried as 3. Without contraband the right
// decision is TurnBack because of the forged field; once a test passes contraband to Start it is
// Arrest.
class Inspection : public ScreeningFixture {
protected:
    void SetUp() override {
        ScreeningFixture::SetUp();
        // A forged passport number, a wrong cargo quantity, a regulation everybody meets.
        npc = Traveller({Field(Type::Name), Field(Type::PassportNumber, true)}, {Line(1, 3)}, {2});
        auto entry = std::make_shared<QueueEntry>();
        entry->isInit = true;
        entry->npcData = npc;
        GameState::saveData().inspectedNpc = entry;
        Regulation(true);
    }

    // Both start-up frames of a new inspection.
    void Start(ScreeningController& controller, std::vector<std::string> vehicle = {},
               std::vector<std::string> cargo = {}) {
        // Begin returns false for a new inspection and true for a resumed one, so this helper
        // suits only tests with no complete record in the save. A failed assertion here leaves the
        // helper, not the calling test.
        ASSERT_FALSE(controller.Begin(npc, cargoList, &regulations));
        controller.CompleteStart(vehicle, cargo);
        ASSERT_TRUE(controller.IsReady());
    }

    // What the queue does on the finish event: the inspection is over.
    engine::Subscription QueueClearsTheInspection() {
        // The handler captures the fixture and notes its own call in the same log as the screen,
        // so the order of both can be compared. It keeps the result in finished before clearing
        // the save, and the test holds the subscription in a local while the inspection is
        // decided.
        return Events::OnInspectionFinished.Subscribe([this](std::shared_ptr<InspectionResult> result) {
            calls.push_back("OnInspectionFinished");
            finished = result;
            GameState::saveData().inspectedNpc = nullptr;
            GameState::saveData().inspectionResult = nullptr;
        });
    }

    // Writes the save out and reads it back as a restart would, so the result holds new objects
    // and no pointer from before compares equal. It uses EXPECT because the fatal assertions can't
    // be used in a function that returns a value.
    static SaveData ThroughJson(const SaveData& data) {
        SaveData back;
        std::string error;
        EXPECT_TRUE(engine::Deserialize(engine::Serialize(data), back, &error)) << error;
        return back;
    }

    std::shared_ptr<NPCData> npc;
    // Filled only in tests that subscribe through QueueClearsTheInspection; otherwise it stays
    // null.
    std::shared_ptr<InspectionResult> finished;
};

}  // namespace

TEST_F(Inspection, TheRecordEntersTheSaveOnlyWhenComplete) {
    ScreeningController controller(screen, &leaderboard);
    // After the first frame the controller already has a record with its rows, but the save must
    // not point to it yet, as the contraband and the right decision are still unknown.
    ASSERT_FALSE(controller.Begin(npc, cargoList, &regulations));
    EXPECT_EQ(controller.Checklist().GetFieldsCount(), 4);  // two fields, the regulation, one cargo line
    EXPECT_EQ(GameState::saveData().inspectionResult, nullptr);
    EXPECT_FALSE(controller.IsReady());

    // A save between the two frames holds no inspection: the next start builds a new one.
    GameState::saveData() = ThroughJson(GameState::saveData());
    // Accepts either a null pointer or a record that was never initialised, since both mean there
    // is nothing to resume.
    EXPECT_FALSE(GameState::saveData().inspectionResult && GameState::saveData().inspectionResult->isInit);

    controller.CompleteStart({"Seat"}, {});
    // The save and the controller share one object, so marks and found pieces set later are in the
    // next save without being copied.
    EXPECT_EQ(GameState::saveData().inspectionResult, controller.Record());
    // The contraband in the seat outranks the forged number, which alone would give TurnBack.
    EXPECT_EQ(controller.Record()->correctDecision, Decision::Arrest);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Inspection_Started"}));
}

TEST_F(Inspection, AnInterruptedInspectionResumesUnchangedThroughTheSaveFile) {
    {
        ScreeningController controller(screen, &leaderboard);
        Start(controller, {"Door_L", "Trunk"}, {"Crate_1"});
        // Clears the marks of the forged number and of the wrong cargo line, so the saved record
        // differs from a freshly built one and a rebuild could not pass for a resume.
        controller.Checklist().SetMark(1, false);
        controller.Checklist().SetMark(3, false);
        controller.Record()->foundContraband.push_back("Trunk");
    }
    // The text is the yardstick because the record read back is a different object and can only be
    // compared by content.
    const std::string before = engine::Serialize(*GameState::saveData().inspectionResult);
    GameState::saveData() = ThroughJson(GameState::saveData());
    // Drops the event of the first start, so that a second one sent by the resumed inspection
    // would be seen.
    analytics->events.clear();

    ScreeningController resumed(screen, &leaderboard);
    // Takes the traveller from the restored save, as a restarted game would, instead of the
    // fixture's old object.
    ASSERT_TRUE(resumed.Begin(GameState::saveData().inspectedNpc->npcData, cargoList, &regulations));
    resumed.CompleteStart({"Other"}, {});  // nothing more to build for a resumed record
    EXPECT_EQ(engine::Serialize(*resumed.Record()), before);
    // The resumed controller must work on the save's own record; with a copy, later marks would
    // never reach the save.
    EXPECT_EQ(resumed.Record(), GameState::saveData().inspectionResult);
    EXPECT_TRUE(analytics->events.empty());

    // The rebuilt rows still share the record's comparisons.
    ASSERT_EQ(resumed.Checklist().GetFieldsCount(), 4);
    EXPECT_FALSE(resumed.Checklist().Rows()[1].comparison->playerCheck);
    // Setting the mark through the checklist and reading it through the record shows that Init was
    // run on the restored comparisons. Index 1 is the same row in both because the documents come
    // first.
    resumed.Checklist().SetMark(1, true);
    EXPECT_TRUE(resumed.Record()->documentComparison[1]->playerCheck);
    EXPECT_TRUE(resumed.IsReady());
}

TEST_F(Inspection, AHalfBuiltRecordFromAnOlderSaveIsBuiltAgain) {
    // isInit alone does not make a record resumable. One without a decision is dropped from the
    // save with a log entry, and the controller builds another, which enters the save only through
    // CompleteStart.
    auto stale = std::make_shared<InspectionResult>();
    stale->isInit = true;  // rows perhaps, but never decided
    GameState::saveData().inspectionResult = stale;
    LogCapture log;
    ScreeningController controller(screen, &leaderboard);
    EXPECT_FALSE(controller.Begin(npc, cargoList, &regulations));
    EXPECT_NE(controller.Record(), stale);
    EXPECT_EQ(GameState::saveData().inspectionResult, nullptr);
    EXPECT_TRUE(log.Contains("never completed"));
    controller.CompleteStart({}, {});
    // No contraband was passed and the passport number is forged, so the rebuilt record asks for
    // TurnBack.
    EXPECT_EQ(controller.Record()->correctDecision, Decision::TurnBack);
}

TEST_F(Inspection, NoTravellerNoRecord) {
    ScreeningController controller(screen, &leaderboard);
    // Begin also returns false when it starts a new inspection, so the null record is what tells
    // the two outcomes apart.
    EXPECT_FALSE(controller.Begin(nullptr, cargoList, &regulations));
    EXPECT_EQ(controller.Record(), nullptr);
    controller.FinishInspection(Decision::LetIn);  // nothing to score
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(GameState::saveData().finishedInspectionsCount, 0);
}

TEST_F(Inspection, TheResultScreenIsFilledBeforeTheFinishEvent) {
    // Subscribed before the decision, so the handler clears the inspected traveller exactly when
    // the queue would.
    auto subscription = QueueClearsTheInspection();
    ScreeningController controller(screen, &leaderboard);
    Start(controller);
    controller.FinishInspection(Decision::TurnBack);

    EXPECT_EQ(calls, (std::vector<std::string>{"CloseChoosingPanel", "DeactivateSearcher", "ShowResult",
                                                "SetDefaultCamera", "OnInspectionFinished"}));
    // ShowResult has to run while the save still holds the traveller. Were the finish event raised
    // first, the handler would have set inspectedNpc to null and this flag would be false.
    EXPECT_TRUE(screen.inspectedAtResult);
    EXPECT_EQ(screen.shown, finished);
    // The controller keeps its record after the handler has emptied the save, so the result can
    // still be read from it.
    EXPECT_EQ(finished, controller.Record());
    EXPECT_EQ(finished->playerDecision, Decision::TurnBack);
    EXPECT_EQ(GameState::saveData().inspectionResult, nullptr);
}

TEST_F(Inspection, ADecisionPaysOnceAndCountsTheInspection) {
    GameState::saveData().money = 1000;
    ScreeningController controller(screen, &leaderboard);
    Start(controller);
    // The name, the forged number and the regulation now have marks that agree with the truth. The
    // cargo line is wrong but still marked as right, which gives 3 correct checks and 1 wrong one.
    controller.Checklist().SetMark(1, false);  // found the forged field, missed the cargo line
    controller.FinishInspection(Decision::TurnBack);

    const auto& result = *controller.Record();
    EXPECT_EQ(result.correctDocumentChecks, 3);
    EXPECT_EQ(result.wrongDocumentChecks, 1);
    EXPECT_EQ(result.rewardData.tier, InspectionRewardTier::Good);  // 90
    // Three agreeing rows at 20 each less one disagreeing row at 10 is 50, which takes the balance
    // from 1000 to 1050.
    EXPECT_EQ(result.moneyReward, 3 * 20 - 10);
    EXPECT_EQ(GameState::saveData().money, 1050);
    EXPECT_EQ(GameState::saveData().experience, 15);
    EXPECT_EQ(GameState::saveData().finishedInspectionsCount, 1);
    EXPECT_EQ(analytics->events.back(), "Inspection_Finished:90");

    // A repeated call must leave both the money and the inspection count alone; paying again would
    // give 1100 and 2.
    controller.FinishInspection(Decision::TurnBack);  // a second tap on a decided inspection
    EXPECT_EQ(GameState::saveData().money, 1050);
    EXPECT_EQ(GameState::saveData().finishedInspectionsCount, 1);
}

TEST_F(Inspection, AWrongDecisionCanTakeTheBalanceBelowZeroAndStillEarnsTheLowestTier) {
    GameState::saveData().money = 50;
    GameState::bonusMultipliers().expMultiplier = 2.0f;
    ScreeningController controller(screen, &leaderboard);
    Start(controller);
    controller.FinishInspection(Decision::LetIn);
    // Only the penalty for the wrong decision applies: 50 - 200 = -150. The rows earn nothing
    // here; two agreeing and two disagreeing ones would have added 2 * 20 - 2 * 10 = 20. The
    // balance is not held at zero.
    EXPECT_EQ(GameState::saveData().money, -150);
    // The record keeps the lowest tier's plain 5, and the multiplier of 2 is applied only to what
    // the player receives, giving 10.
    EXPECT_EQ(controller.Record()->expReward, 5);
    EXPECT_EQ(GameState::saveData().experience, 10);  // the player's multiplier comes on top
}

TEST_F(Inspection, RankingScoreAccumulatesAndIsReportedWhenSignedIn) {
    struct Case {
        bool signedIn;
        size_t reports;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        GameState::saveData().rankingScore = 40;
        // Without this the second case would find the first one's decided record in the save, and
        // Begin would resume it instead of starting anew.
        GameState::saveData().inspectionResult = nullptr;
        leaderboard.signedIn = c.signedIn;
        leaderboard.reports.clear();
        ScreeningController controller(screen, &leaderboard);
        Start(controller, {"Seat"});
        controller.Record()->foundContraband = {"Seat"};
        controller.FinishInspection(Decision::Arrest);  // perfect: 10 ranking points
        // The total grows by the tier's 10 points, from 40 to 50, whether or not the player is
        // signed in; signing in decides only whether it is reported.
        EXPECT_EQ(GameState::saveData().rankingScore, 50) << c.signedIn;
        ASSERT_EQ(leaderboard.reports.size(), c.reports) << c.signedIn;
        if (c.reports == 0) continue;
        // What goes out is the accumulated total, not the 10 points of this inspection.
        EXPECT_EQ(leaderboard.reports[0].score, 50);
        EXPECT_EQ(leaderboard.reports[0].leaderboardId, "board");
    }
}

TEST_F(Inspection, WithoutAGamesServiceTheScoreOnlyAccumulates) {
    // A null reporter is a valid argument, and the 5 points of the Good tier still reach the save.
    ScreeningController controller(screen, nullptr);
    Start(controller);
    controller.FinishInspection(Decision::TurnBack);
    EXPECT_EQ(GameState::saveData().rankingScore, 5);
}

TEST_F(Inspection, AnArrestTakesAPrisonerOnlyWhileThePrisonHasRoom) {
    // The capacity is 2. With one held the arrest takes the last place; at 2 nobody is added, and
    // a prison already over its limit at 3 is neither extended nor cut back. Turning the traveller
    // back never fills a cell.
    struct Case {
        int held;
        Decision decision;
        size_t heldAfter;
    } cases[] = {
        {0, Decision::Arrest, 1}, {1, Decision::Arrest, 2}, {2, Decision::Arrest, 2}, {3, Decision::Arrest, 3},
        {0, Decision::TurnBack, 0},
    };
    for (const Case& c : cases) {
        GameState::saveData().inspectionResult = nullptr;
        GameState::saveData().prisonStorage.assign(static_cast<size_t>(c.held), StorageSlot{SlotOccupation::Inmate});
        ScreeningController controller(screen, &leaderboard);
        Start(controller, {"Seat"});
        // Has to follow Start, because completing the record empties the found list.
        controller.Record()->foundContraband = {"Seat"};
        controller.FinishInspection(c.decision);
        ASSERT_EQ(GameState::saveData().prisonStorage.size(), c.heldAfter) << c.held;
        for (const auto& slot : GameState::saveData().prisonStorage) EXPECT_EQ(slot.occupation, SlotOccupation::Inmate);
    }
}

TEST_F(Inspection, ArrestIsOfferedOnlyWithAFoundPieceAndPrisonRoom) {
    // Both conditions are needed: a found piece with 2 of 2 places taken offers no arrest, and
    // neither does an empty prison with nothing found.
    struct Case {
        bool found;
        int held;
        bool canArrest;
    } cases[] = {{true, 0, true}, {true, 1, true}, {true, 2, false}, {false, 0, false}};
    for (const Case& c : cases) {
        GameState::saveData().inspectionResult = nullptr;
        GameState::saveData().prisonStorage.assign(static_cast<size_t>(c.held), StorageSlot{SlotOccupation::Inmate});
        ScreeningController controller(screen, &leaderboard);
        Start(controller, {"Seat"});
        if (c.found) controller.Record()->foundContraband = {"Seat"};
        EXPECT_EQ(controller.CanArrest(), c.canArrest) << c.found << c.held;
    }
}

TEST_F(Inspection, LabelsPrisonStateAndFullStorageMessages) {
    ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
    // Both stores hold 2. In the first case the arrest raises the prisoners from 1 to 2, which
    // triggers the message; in the second the warehouse is at its limit before the decision.
    struct Case {
        const char* name;
        int prisoners, stored;
        Decision decision;
        std::string message;
    } cases[] = {
        {"an arrest fills the last cell", 1, 0, Decision::Arrest, "The prison is full!"},
        {"the warehouse is full", 0, 2, Decision::TurnBack, "The warehouse is full!"},
        {"room everywhere", 0, 1, Decision::TurnBack, ""},
    };
    ProgressionHooks::Current().showMessage = InGameNotifications::ShowMessage;  // as the main scene wires it
    for (const Case& c : cases) {
        // A fresh toast service per case, so its first message shows at once.
        auto& toasts = engine::Instantiate(NotificationsTemplate::Make());
        NotificationPanel* panel = toasts.GetComponentInChildren<NotificationPanel>(true);
        ASSERT_TRUE(panel);
        // Blanks the panel so that an empty text in the last case means no message was shown, not
        // that the template's own text was left in place.
        panel->text->SetText("");
        GameState::saveData().inspectionResult = nullptr;
        GameState::saveData().prisonStorage.assign(static_cast<size_t>(c.prisoners), StorageSlot{SlotOccupation::Inmate});
        GameState::saveData().contrabandStorage.assign(static_cast<size_t>(c.stored), StorageSlot{SlotOccupation::Contraband});
        ScreeningController controller(screen, &leaderboard);
        Start(controller, {"Seat"});
        EXPECT_EQ(controller.Checklist().Rows()[1].Label(), "Passport number");
        // Read before the decision, so the count is the number the case started with, out of a
        // capacity of 2.
        EXPECT_EQ(controller.PrisonStateText(), "Prison: " + std::to_string(c.prisoners) + "/2") << c.name;
        controller.Record()->foundContraband = {"Seat"};
        controller.FinishInspection(c.decision);
        EXPECT_EQ(panel->text->text(), c.message) << c.name;
        // Removed at once, so that the next case's service is alone and its first message does not
        // wait behind this one.
        engine::World::DestroyImmediate(&toasts);
    }
    LanguageController::Shutdown();
}
