// Finding contraband: taps on visible placements, the flashlight on hidden ones, indicators
// across camera switches, and the searcher's own lifecycle.
#include <functional>
#include <string>
#include <vector>

#include "SearchScene.h"

namespace {

using Visibility = Contraband::Visibility;

// Sends input events to a searcher in a built scene and compares three outcomes: the names
// recorded in the inspection, the events raised, and the state of panels and indicators. Keeping
// the events apart from the names lets a test notice a find that is recorded once but announced
// twice.
class ContrabandSearcherTest : public SearchScene {
protected:
    void SetUp() override {
        SearchScene::SetUp();
        revealed = Events::HiddenContrabandRevealed.Subscribe([this](Contraband* c) { revealedEvents.push_back(c); });
        clicked = Events::VisibleContrabandClicked.Subscribe([this](Contraband* c) { clickedEvents.push_back(c); });
    }
    std::vector<std::string> Found() const { return inspection->foundContraband; }

    // The callbacks write into these vectors. The subscriptions are declared after them and are
    // therefore destroyed first.
    std::vector<Contraband*> revealedEvents, clickedEvents;
    engine::Subscription revealed, clicked;
};

// --- Taps --------------------------------------------------------------------------------------

TEST_F(ContrabandSearcherTest, ATapFindsAVisiblePlacementOnceAndEveryTapReopensTheCollectPanel) {
    Contraband& bag = AddPlacement("Bag", Visibility::Visible);
    searcher->Begin(Placements({&bag}));

    TapOn(bag);
    EXPECT_EQ(Found(), std::vector<std::string>{"Bag"});
    EXPECT_EQ(clickedEvents, std::vector<Contraband*>{&bag});
    EXPECT_TRUE(searcher->collectPanel->activeSelf());
    // Slots used out of the capacity: nothing is stored yet and the warehouse holds two.
    EXPECT_EQ(searcher->storageStateText->text(), "0/2");
    EXPECT_EQ(searcher->contrabandText->text(), "Drugs");
    EXPECT_EQ(searcher->FocusedContraband(), &bag);

    // Closed by hand, so the open panel at the end can only come from the later taps. They reopen
    // it without recording the name or raising the event again.
    searcher->collectPanel->SetActive(false);
    TapOn(bag);
    TapOn(bag);
    EXPECT_EQ(Found(), std::vector<std::string>{"Bag"});
    EXPECT_EQ(clickedEvents.size(), 1u);
    EXPECT_TRUE(searcher->collectPanel->activeSelf());
}

TEST_F(ContrabandSearcherTest, ATapOnAChildColliderFindsThePlacementAboveIt) {
    Contraband& bag = AddPlacement("Bag", Visibility::Visible, {0, 0, 50});  // its own box is out of the way
    auto& strap = engine::SceneObject::Create("Strap", &bag.sceneObject());
    // The ray only considers this layer, so the strap must be on it to be hit at all. The find is
    // then credited to the placement among its parents.
    strap.SetLayer(ContrabandLayer);
    strap.transform().SetPosition({1, 0, 5});
    strap.AddComponent<engine::BoxCollider>();
    searcher->Begin(Placements({&bag}));

    Send(InputEventType::Tap, ScreenPointOf({1, 0, 5}));
    EXPECT_EQ(Found(), std::vector<std::string>{"Bag"});
}

// Each row puts one obstacle in the way of a tap that would otherwise find the bag. The two UI
// rows differ in where the gesture ends, and show that a start over the UI is enough to rule the
// tap out.
TEST_F(ContrabandSearcherTest, TapsThatFindNothing) {
    struct Case {
        const char* name;
        std::function<void(Contraband&)> arrange;
        bool overUI, startedOverUI;
    };
    const Case cases[] = {
        {"nothing under the pointer", [](Contraband& c) { c.transform().localPosition = {0, 10, 5}; }, false, false},
        {"gesture began over the UI", [](Contraband&) {}, true, true},
        {"began over the UI, released outside", [](Contraband&) {}, false, true},
        {"hidden placement", [](Contraband& c) { c.visibility = Visibility::Hidden; }, false, false},
        {"bound to another camera", [this](Contraband& c) { c.visibleInCamera = otherCam; }, false, false},
        {"collider on another layer", [](Contraband& c) { c.sceneObject().SetLayer(0); }, false, false},
    };
    for (const Case& test : cases) {
        Contraband& bag = AddPlacement(std::string("Bag ") + test.name, Visibility::Visible);
        test.arrange(bag);
        searcher->Begin(Placements({&bag}));
        // The aim stays at (0, 0, 5) whatever the row did to the placement, so the bag moved up by
        // 10 is missed.
        Send(InputEventType::Tap, ScreenPointOf({0, 0, 5}), test.overUI, test.startedOverUI);
        EXPECT_TRUE(Found().empty()) << test.name;
        EXPECT_TRUE(clickedEvents.empty()) << test.name;
        EXPECT_FALSE(searcher->collectPanel->activeSelf()) << test.name;
        // Removed at once, so that its collider cannot catch the tap of the next row.
        engine::World::DestroyImmediate(&bag.sceneObject());
    }
}

TEST_F(ContrabandSearcherTest, ATapOutsideTheUIClosesThePanelsAndATapOnTheUIKeepsThem) {
    Contraband& bag = AddPlacement("Bag", Visibility::Visible);
    searcher->Begin(Placements({&bag}));
    TapOn(bag);
    ASSERT_TRUE(searcher->collectPanel->activeSelf());

    // The two flags mark a tap that begins and ends on the UI; the same point sent without them
    // counts as a tap outside and closes the panel.
    Send(InputEventType::Tap, {5, 5}, true, true);
    EXPECT_TRUE(searcher->collectPanel->activeSelf());
    Send(InputEventType::Tap, {5, 5});
    EXPECT_FALSE(searcher->collectPanel->activeSelf());
}

// --- Flashlight --------------------------------------------------------------------------------

TEST_F(ContrabandSearcherTest, SixtyFramesOfBeamRevealAHiddenPlacementOnce) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    searcher->Begin(Placements({&stash}));
    searcher->ToggleFlashlight();

    // The meter gains one frame's time divided by the find time, here one second. After 59 frames
    // it stands near 0.983, just short of the reveal.
    BeamOn(stash, 59);
    EXPECT_LT(stash.data->foundPercent, 1.0f);
    EXPECT_TRUE(Found().empty());
    EXPECT_TRUE(revealedEvents.empty());
    ContrabandIndicator* marker = searcher->FindIndicator(&stash);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->sceneObject().activeSelf());
    // A touched marker starts at half opacity and reaches full opacity together with the meter: at
    // 0.983 the alpha is about 0.992.
    EXPECT_NEAR(marker->canvasGroup->alpha, 0.5f + 0.5f * stash.data->foundPercent, 1e-6f);

    // The sixtieth frame, written out by hand: time has to advance before the drag, since the drag
    // adds the current frame's time to the meter.
    engine::Time::BeginFrame(Frame60);
    Send(InputEventType::Drag, ScreenPointOf(stash.transform().position()));
    EXPECT_GE(stash.data->foundPercent, 1.0f);
    EXPECT_EQ(Found(), std::vector<std::string>{"Stash"});
    EXPECT_EQ(revealedEvents, std::vector<Contraband*>{&stash});

    BeamOn(stash, 30);  // the meter keeps filling past full, the find stays single
    EXPECT_GT(stash.data->foundPercent, 1.4f);
    EXPECT_EQ(Found(), std::vector<std::string>{"Stash"});
    EXPECT_EQ(revealedEvents.size(), 1u);
    EXPECT_EQ(searcher->FindIndicator(&stash), marker);
}

TEST_F(ContrabandSearcherTest, AFindTimeOfZeroRevealsOnTheFirstTouch) {
    // A plain division by this time would give infinity; the meter is expected to land on exactly
    // 1 after one frame.
    config->hiddenContrabandFindTime = 0.0f;
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    searcher->Begin(Placements({&stash}));
    searcher->ToggleFlashlight();

    BeamOn(stash, 1);
    EXPECT_FLOAT_EQ(stash.data->foundPercent, 1.0f);
    EXPECT_EQ(revealedEvents, std::vector<Contraband*>{&stash});
}

// Each row spoils one condition of a search: light on, a drag that began outside the UI, and a
// hidden placement that belongs to the active camera and faces along the beam. For a beam along
// +Z, the half turn gives a cosine of -1 and the 100 degree turn about -0.17, just past side-on.
TEST_F(ContrabandSearcherTest, BeamsThatSearchNothing) {
    struct Case {
        const char* name;
        std::function<void(Contraband&)> arrange;
        InputEventType type;
        bool startedOverUI;
        bool lightOn;
    };
    auto none = [](Contraband&) {};
    const Case cases[] = {
        {"flashlight off", none, InputEventType::Drag, false, false},
        {"gesture began over the UI", none, InputEventType::Drag, true, true},
        {"a tap does not aim the beam", none, InputEventType::Tap, false, true},
        {"a drag start does not aim the beam", none, InputEventType::DragStart, false, true},
        {"hit from behind",
         [](Contraband& c) { c.transform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)); },
         InputEventType::Drag, false, true},
        {"facing back across the beam",
         [](Contraband& c) { c.transform().localRotation = glm::angleAxis(glm::radians(100.0f), glm::vec3(0, 1, 0)); },
         InputEventType::Drag, false, true},
        {"bound to another camera", [this](Contraband& c) { c.visibleInCamera = otherCam; }, InputEventType::Drag,
         false, true},
        {"visible placement", [](Contraband& c) { c.visibility = Visibility::Visible; }, InputEventType::Drag, false,
         true},
    };
    for (const Case& test : cases) {
        Contraband& stash = AddPlacement(std::string("Stash ") + test.name, Visibility::Hidden);
        test.arrange(stash);
        searcher->Begin(Placements({&stash}));
        // The call flips the light instead of setting it, so the row counts on Begin leaving the
        // light dark.
        if (test.lightOn) searcher->ToggleFlashlight();
        // Gives the frame a length. With no time passed the meter would stay at 0 for every row
        // and the check would prove nothing.
        engine::Time::BeginFrame(Frame60);
        Send(test.type, ScreenPointOf({0, 0, 5}), false, test.startedOverUI);
        EXPECT_EQ(stash.data->foundPercent, 0.0f) << test.name;
        EXPECT_EQ(searcher->FindIndicator(&stash), nullptr) << test.name;
        engine::World::DestroyImmediate(&stash.sceneObject());
    }
}

TEST_F(ContrabandSearcherTest, TheBeamFollowsTheTouch) {
    Contraband& left = AddPlacement("Left", Visibility::Hidden, {-2, 0, 5});
    Contraband& right = AddPlacement("Right", Visibility::Hidden, {2, 0, 5});
    searcher->Begin(Placements({&left, &right}));
    searcher->ToggleFlashlight();

    BeamOn(right, 3);
    EXPECT_EQ(left.data->foundPercent, 0.0f);
    // Three frames of a one-second search, about 0.05.
    EXPECT_NEAR(right.data->foundPercent, 3 * Frame60, 1e-6f);
    glm::vec3 toRight = glm::normalize(right.transform().position() - camera->transform().position());
    // A cosine above 0.999 means the light points within about 2.6 degrees of the placement.
    EXPECT_GT(glm::dot(searcher->flashlight->transform().forward(), toRight), 0.999f);
}

// Progress belongs to the placement's data, while markers are pooled and mapped anew for each
// camera. On the way back a marker is painted from the stored progress: 30 frames are about 0.5,
// hence an alpha near 0.75.
TEST_F(ContrabandSearcherTest, APartlySearchedIndicatorSurvivesACameraSwitchAwayAndBack) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    Contraband& untouched = AddPlacement("Untouched", Visibility::Hidden, {3, 0, 5});
    Contraband& elsewhere = AddPlacement("Elsewhere", Visibility::Hidden, {0, 3, 5}, otherCam);
    searcher->Begin(Placements({&stash, &untouched, &elsewhere}));
    searcher->ToggleFlashlight();
    BeamOn(stash, 30);
    float progress = stash.data->foundPercent;
    ASSERT_NE(searcher->FindIndicator(&stash), nullptr);

    CameraController::SetActiveCamera(otherCam);  // the pool hands the marker to the other camera's placement
    EXPECT_EQ(searcher->FindIndicator(&stash), nullptr);
    EXPECT_NE(searcher->FindIndicator(&elsewhere), nullptr);

    CameraController::SetActiveCamera(vehicleCam);
    // Looked up again, because the pool may answer with a different marker than before the switch.
    ContrabandIndicator* after = searcher->FindIndicator(&stash);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->sceneObject().activeSelf());
    EXPECT_EQ(stash.data->foundPercent, progress);
    EXPECT_NEAR(after->canvasGroup->alpha, 0.5f + 0.5f * progress, 1e-6f);
    ASSERT_NE(searcher->FindIndicator(&untouched), nullptr);
    EXPECT_EQ(searcher->FindIndicator(&untouched)->canvasGroup->alpha, 0.0f);  // mapped but invisible
    EXPECT_EQ(searcher->FindIndicator(&elsewhere), nullptr);
}

// --- Lifecycle ---------------------------------------------------------------------------------

TEST_F(ContrabandSearcherTest, BeginHangsTheDarkFlashlightUnderTheCameraAndEndPutsItAway) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    // Switched off first, so that Begin has to activate the object itself. The active object and
    // the enabled light are separate states: Begin sets the first and ToggleFlashlight changes the
    // second.
    searcher->flashlight->sceneObject().SetActive(false);
    searcher->Begin(Placements({&stash}));
    engine::Light& light = *searcher->flashlight;
    EXPECT_TRUE(light.sceneObject().activeSelf());
    EXPECT_FALSE(light.enabled());
    EXPECT_EQ(light.sceneObject().parent(), &camera->sceneObject());
    EXPECT_FALSE(searcher->FlashlightOn());

    searcher->ToggleFlashlight();
    EXPECT_TRUE(searcher->FlashlightOn());
    EXPECT_TRUE(light.enabled());
    searcher->ToggleFlashlight();
    EXPECT_FALSE(light.enabled());
    // The third toggle leaves the light on, which the beam further down needs in order to be
    // aimed.
    searcher->ToggleFlashlight();

    light.intensity = 0.5f;
    searcher->ResetIntensity();
    EXPECT_EQ(light.intensity, 3.0f);
    BeamOn(stash, 1);
    // Swings the light away from the centre, so the reset has something to undo. The limit of
    // 0.9999 allows less than one degree off the camera's forward direction.
    Send(InputEventType::Drag, {0, 0});  // aimed at the corner of the screen
    searcher->ResetFlashlight();
    EXPECT_GT(glm::dot(light.transform().forward(), camera->transform().forward()), 0.9999f);

    searcher->End();
    EXPECT_FALSE(light.sceneObject().activeSelf());
    searcher->Begin(Placements({&stash}));
    EXPECT_FALSE(searcher->FlashlightOn());  // every tab starts dark
}

TEST_F(ContrabandSearcherTest, BeginningOrEndingTwiceListensOnce) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    searcher->End();  // before any Begin
    searcher->Begin(Placements({&stash}));
    // A second Begin must not subscribe again. If it did, the single frame below would count twice
    // and the meter would read two frames' worth instead of one. The placement list is replaced,
    // not extended.
    searcher->Begin(Placements({&stash}));
    searcher->ToggleFlashlight();
    BeamOn(stash, 1);
    EXPECT_NEAR(stash.data->foundPercent, Frame60, 1e-7f);
    EXPECT_EQ(searcher->Placements().size(), 1u);

    searcher->End();
    searcher->End();
    EXPECT_FALSE(searcher->IsSearching());
    BeamOn(stash, 1);
    TapOn(stash);
    EXPECT_NEAR(stash.data->foundPercent, Frame60, 1e-7f);
    // End leaves existing markers mapped. Had the searcher still listened, this switch would have
    // taken the stash's marker away, as it does during a search.
    CameraController::SetActiveCamera(otherCam);
    EXPECT_NE(searcher->FindIndicator(&stash), nullptr);  // camera changes are not heard either
}

TEST_F(ContrabandSearcherTest, TheSearcherRegistersOnItsFirstFrameAndLeavesWithItsFlashlight) {
    EXPECT_EQ(GameState::searcher().get(), searcher);
    EXPECT_FALSE(searcher->toolsPanel->activeSelf());
    EXPECT_FALSE(searcher->collectPanel->activeSelf());
    // A Ref turns empty once its object is destroyed, which makes the end of the flashlight
    // visible after the searcher is gone.
    engine::Ref<engine::SceneObject> light = &searcher->flashlight->sceneObject();
    // Begin hangs the flashlight under the camera, so destroying the searcher's own object does
    // not reach it; the searcher has to remove it itself.
    searcher->Begin(Placements({}));
    engine::World::DestroyImmediate(&searcher->sceneObject());
    engine::World::ProcessDestroys();
    EXPECT_EQ(GameState::searcher().get(), nullptr);
    EXPECT_FALSE(light);
}

// Covers the other place the flashlight can be at the end: no Begin has moved it under the camera.
// Destroy only queues the object, and ProcessDestroys carries it out.
TEST_F(ContrabandSearcherTest, ASearcherThatNeverBeganLeavesWithItsFlashlightToo) {
    engine::Ref<engine::SceneObject> light = &searcher->flashlight->sceneObject();
    engine::World::Destroy(&searcher->sceneObject());
    engine::World::ProcessDestroys();
    EXPECT_FALSE(light);
    EXPECT_EQ(GameState::searcher().get(), nullptr);
}

TEST_F(ContrabandSearcherTest, BeginOnTheVehiclesListSkipsPlacementsThatAreGone) {
    Contraband& bag = AddPlacement("Bag", Visibility::Visible);
    Contraband& gone = AddPlacement("Gone", Visibility::Visible, {3, 0, 5});
    std::vector<engine::Ref<Contraband>> listed{&bag, &gone};
    // Destroyed after the list was made, so the list keeps a Ref that has gone empty. Begin has to
    // drop it and keep the order of the rest.
    engine::World::DestroyImmediate(&gone.sceneObject());
    searcher->Begin(listed);
    ASSERT_EQ(searcher->Placements().size(), 1u);
    EXPECT_EQ(searcher->Placements()[0].get(), &bag);
}

}  // namespace
