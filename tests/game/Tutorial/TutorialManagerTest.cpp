// The tutorial's step machine over small scripts: each step type's start and end, the save at
// every sequence start, the analytics order, and what happens when the script or the scene lacks
// something a step asks for.
#include <gtest/gtest.h>

#include "game/Contraband/Contraband.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/InputSystem.h"
#include "game/Tutorial/TutorialFixture.h"

namespace {

using Type = TutorialStepType;

// The expected events for the sequences from the first index up to, but not including, the second:
// Sequences(0, 2) gives "Tutorial_Sequence:0" and "Tutorial_Sequence:1".
std::vector<std::string> Sequences(int from, int to) {
    std::vector<std::string> events;
    for (int i = from; i < to; ++i) events.push_back("Tutorial_Sequence:" + std::to_string(i));
    return events;
}

// --- Creation and the end ------------------------------------------------------------------------

TEST_F(TutorialScene, ASaveAtTheEndOfTheScriptFinishesTheTutorialAtCreationAndWritesNothing) {
    Script({{Panel("tut_next")}, {Panel("tut_next")}});
    // The script has sequences 0 and 1, so 2 is the index just past the end, the value that a
    // finished tutorial saves.
    GameState::saveData().tutorialSequenceIndex = 2;
    Make();
    EXPECT_TRUE(GameState::tutorialFinished());
    Frames(1);
    EXPECT_FALSE(GameState::tutorialManager());  // registered, destroyed, read as absent
    // -1 means that no save can be read: finishing at creation must not write one, nor send the
    // finishing events a second time.
    EXPECT_EQ(SavedIndex(), -1);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(TutorialScene, EverySequenceStartSavesItsIndexAndTheLastEndSendsTheAnalyticsInOrder) {
    Script({{Panel("tut_next"), Panel("tut_next")}, {Panel("tut_next")}});
    Started();
    EXPECT_FALSE(GameState::tutorialFinished());
    EXPECT_TRUE(GameState::tutorialManager());
    EXPECT_EQ(SavedIndex(), 0);

    manager->NextStep();  // the second panel of the first sequence: no save
    EXPECT_EQ(manager->currentStepIndex, 1);
    GameState::saveData().money = 777;  // progress between two sequence starts
    EXPECT_EQ(SavedIndex(), 0);

    // Leaves the last step of the first sequence. Its event goes out, the second sequence saves
    // index 1 and the step index starts again from 0.
    manager->NextStep();
    EXPECT_EQ(SavedIndex(), 1);
    EXPECT_EQ(manager->currentStepIndex, 0);
    EXPECT_EQ(analytics->events, Sequences(0, 1));

    // Ends the last sequence, whose own event has to come before "Tutorial_Finished".
    manager->NextStep();
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Tutorial_Sequence:0", "Tutorial_Sequence:1", "Tutorial_Finished"}));
    EXPECT_EQ(SavedIndex(), 2);  // the finishing save records the index past the last sequence
    EXPECT_TRUE(GameState::tutorialFinished());
    Frames(1);
    EXPECT_FALSE(GameState::tutorialManager());
}

TEST_F(TutorialScene, ARestartResumesAtTheStartOfTheSequenceThatWasRunning) {
    Script({{Panel("tut_next")}, {Panel("tut_queue"), Panel("tut_welcome")}});
    Started();
    manager->NextStep();
    manager->NextStep();  // inside the second sequence
    ASSERT_EQ(SavedIndex(), 1);

    // Plays a restart: the manager and the state in memory go, and the index read from the save
    // file is all that is carried over.
    engine::World::DestroyImmediate(&manager->sceneObject());
    GameState::Reset();
    GameState::saveData().tutorialSequenceIndex = SavedIndex();
    Started();
    EXPECT_EQ(manager->CurrentSequenceIndex(), 1);
    EXPECT_EQ(manager->currentStepIndex, 0);
    ASSERT_TRUE(PanelShown());
    // The second panel was showing before the restart. The first one is expected now, because a
    // save records the sequence and not the step.
    EXPECT_EQ(manager->infoText->text(), LanguageController::GetString("tut_queue"));
}

// A script the game cannot play does not stop it: an empty or missing sequence is over at once.
TEST_F(TutorialScene, AnEmptyOrUnlinkedSequenceEndsAtOnce) {
    Script({{}, {Panel("tut_next")}});
    // Puts a reference to nothing between the two, so the order is empty, unlinked, panel, and
    // index 2 is the first that can be played.
    script->sequences.insert(script->sequences.begin() + 1, engine::AssetRef<TutorialSequence>{});
    Started();
    EXPECT_EQ(manager->CurrentSequenceIndex(), 2);
    EXPECT_TRUE(PanelShown());
    // The two skipped sequences still send their events, so the numbering in the analytics has no
    // gaps.
    EXPECT_EQ(analytics->events, Sequences(0, 2));
    EXPECT_EQ(SavedIndex(), 2);
}

TEST_F(TutorialScene, AnEmptyLastSequenceFinishesTheTutorial) {
    Script({{Panel("tut_next")}, {}});
    Started();
    // One call ends the first sequence, passes through the empty one and finishes the tutorial, so
    // three events are due afterwards.
    manager->NextStep();
    EXPECT_TRUE(GameState::tutorialFinished());
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Tutorial_Sequence:0", "Tutorial_Sequence:1", "Tutorial_Finished"}));
}

// --- Panels --------------------------------------------------------------------------------------

TEST_F(TutorialScene, PanelStepsShowTheirTextsAndTheContinueButtonGoesOn) {
    TutorialStep info = Step(Type::ShowInfoPanel, "tut_welcome");
    info.headerValue = "tut_welcome_header";
    // Goes through the panel kinds in turn: text alone, text with a header, then the special
    // panel. The idle step at the end is not reached.
    Script({{Panel("tut_queue"), info, Step(Type::ShowSpecialPanel), Idle()}});
    Started();
    ASSERT_TRUE(PanelShown());
    EXPECT_FALSE(manager->infoPanelHeader->activeSelf());
    EXPECT_EQ(manager->infoText->text(), LanguageController::GetString("tut_queue"));
    // Kept to compare with the next panel, which has a header and must come out taller.
    const float plain = manager->infoPanelRect->size().y;

    ASSERT_TRUE(Press("TutorialNextButton"));
    EXPECT_TRUE(manager->infoPanelHeader->activeSelf());
    EXPECT_EQ(manager->headerText->text(), LanguageController::GetString("tut_welcome_header"));
    EXPECT_EQ(manager->infoText->text(), LanguageController::GetString("tut_welcome"));
    // The panel holds the header, the whole text and the button strip.
    const float header = manager->infoPanelHeader->GetTransform<engine::UI::RectTransform>()->size().y;
    // Wrapping makes the text's height depend on its width, so it is measured at the width the
    // text object has now.
    const float text = manager->infoText->PreferredHeightAt(manager->infoText->sceneObject().GetTransform<engine::UI::RectTransform>()->size().x);
    EXPECT_FLOAT_EQ(manager->infoPanelRect->size().y, header + text + manager->infoPanelButtonRect->size().y);
    EXPECT_GT(manager->infoPanelRect->size().y, plain);

    manager->NextStep();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(manager->specialPanel->activeSelf());
    // On the special panel this handler only closes it. The step index stays at 2, unlike the
    // press on an ordinary panel above.
    manager->InfoPanelButtonClicked();  // hides without going on
    EXPECT_FALSE(manager->specialPanel->activeSelf());
    EXPECT_EQ(manager->currentStepIndex, 2);
}

// --- Cars ----------------------------------------------------------------------------------------

TEST_F(TutorialScene, AnAddCarLastInItsSequenceStartsAndSavesTheNextSequenceInTheSameCall) {
    // Adding a car takes no time of its own, so the step ends while it starts. As it is the last
    // of its sequence, sequence 1 begins and saves within the same call.
    Script({{AddCar(1)}, {Idle()}});
    // Two different vehicles are offered and the script asks for index 1, so the name check below
    // shows that the index is followed and not simply the first traveller taken.
    std::vector<NPCData> travellers{*Traveller("Sedan"), *Traveller("Van")};
    Make(travellers);
    Frames(1);
    ASSERT_EQ(GameState::saveData().npcQueue.size(), 1u);
    EXPECT_EQ(GameState::saveData().npcQueue[0]->npcData->name, travellers[1].name);
    EXPECT_EQ(manager->CurrentSequenceIndex(), 1);
    EXPECT_EQ(SavedIndex(), 1);
    EXPECT_EQ(analytics->events, Sequences(0, 1));
}

TEST_F(TutorialScene, WaitForCarEndsWhenAVehicleReachesTheEndOfThatRoad) {
    Script({{AddCar(0), WaitForCar(RoadSegment::Start), Idle()}});
    Started({*Traveller("Sedan")});
    EXPECT_EQ(manager->currentStepIndex, 1);
    // Raised by hand for a road other than the awaited one, to show that the step compares the
    // segment.
    Events::CarFinishedRiding.Raise(nullptr, RoadSegment::Driveway);  // another road: no end
    EXPECT_EQ(manager->currentStepIndex, 1);
    Frames(20);  // 3 m at up to 10 m/s
    // Makes sure that the ride is over, so the step index below is judged after the arrival and
    // not too early.
    ASSERT_FALSE(RiderOf(GameState::saveData().npcQueue.front())->driving());
    EXPECT_EQ(manager->currentStepIndex, 2);
}

TEST_F(TutorialScene, WaitForCarEndsAtOnceWhenTheVehicleAlreadyStandsThere) {
    // The first wait ends with the ride itself. The second begins when that arrival is already
    // past, so a step that only listened for the event would wait for ever.
    Script({{AddCar(0), WaitForCar(RoadSegment::Start)}, {WaitForCar(RoadSegment::Start), Idle()}});
    Started({*Traveller("Sedan")});
    Frames(20);
    EXPECT_EQ(manager->CurrentSequenceIndex(), 1);
    EXPECT_EQ(manager->currentStepIndex, 1);  // the second wait found the vehicle at the gate
}

TEST_F(TutorialScene, WhileTheManagerLivesTheQueueSpawnsNothingByItself) {
    Script({{Idle()}});
    // One second in the past makes the next vehicle overdue, so a queue that spawned by itself
    // would have an entry within the five frames.
    GameState::saveData().nextVehicleTimestamp = TimeUtility::Now() - 1;
    Started();
    Frames(5);
    EXPECT_TRUE(GameState::saveData().npcQueue.empty());
}

// --- Contraband ----------------------------------------------------------------------------------

Contraband& Placement(const std::string& name) {
    // A bare object with the component is enough, because the step tells pieces apart by name.
    // Each call makes another one, so two of the same name can exist in the scene.
    auto& object = engine::SceneObject::Create(name);
    return object.AddComponent<Contraband>();
}

TEST_F(TutorialScene, FindContrabandEndsOnlyOnThePieceOfItsName) {
    Script({{Find("DoorPanel_Alcohol"), Idle()}});
    Started();
    EXPECT_FALSE(manager->contrabandToFind);  // no inspected vehicle: nothing to point at, no fault
    // The wrong piece, and then an event without a piece, must both leave the step where it is;
    // the null also has to be survived.
    Events::VisibleContrabandClicked.Raise(&Placement("Boot_Alcohol"));
    Events::HiddenContrabandRevealed.Raise(nullptr);
    EXPECT_EQ(manager->currentStepIndex, 0);
    // A different object from any on a vehicle, yet it ends the step, since its name matches.
    Events::HiddenContrabandRevealed.Raise(&Placement("DoorPanel_Alcohol"));
    EXPECT_EQ(manager->currentStepIndex, 1);
    Events::VisibleContrabandClicked.Raise(&Placement("DoorPanel_Alcohol"));  // not the step any more
    EXPECT_EQ(manager->currentStepIndex, 1);
}

TEST_F(TutorialScene, FindContrabandWithAnInspectedEntryWithoutVehicleFindsNothing) {
    auto entry = Entry();
    // Inspection is under way according to the save data, but there is no vehicle to search for
    // the piece. The step must cope with that and leave both its target and the arrow off.
    GameState::saveData().inspectedNpc = entry;  // no vehicle in the scene
    Script({{Find("DoorPanel_Alcohol")}});
    Started();
    EXPECT_FALSE(manager->contrabandToFind);
    EXPECT_FALSE(manager->arrow->sceneObject().activeSelf());
}

TEST_F(TutorialScene, GesturesWithoutASearcherAreIgnored) {
    Script({{Find("DoorPanel_Alcohol")}});
    Started();
    InputEventData drag;
    drag.type = InputEventType::Drag;
    // A drag that began over the interface, sent while the scene has no searcher. The test passes
    // when raising it does no harm and the step stays at 0.
    drag.startedOverUI = true;
    InputSystem::InputEvent().Raise(drag);  // nothing to hand it to
    EXPECT_EQ(manager->currentStepIndex, 0);
}

}  // namespace
