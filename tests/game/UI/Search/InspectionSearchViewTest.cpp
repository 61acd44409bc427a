// The vehicle tab: the searcher runs while it is open, the camera buttons switch the vehicle's
// groups and the driver's visibility, the flashlight follows the mode, stash buttons belong to
// the current camera and the first camera of the other group runs the heap sweep.
#include "game/UI/Search/InspectionSearchView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoInteraction.h"
#include "game/UI/Search/SearchTemplates.h"
#include "game/UI/Search/CargoInteractionView.h"
#include "game/Vehicles/QueueEntry.h"
#include "game/Vehicles/Vehicle.h"
#include "game/Vehicles/VehicleCameras.h"
#include "game/Vehicles/VehicleStash.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/UI/UiBuilder.h"
#include "game/Search/SearchScene.h"

using engine::Ref;
using engine::SceneObject;
using engine::VirtualCamera;

namespace {

// Sets up a truck with a full camera rig, a driver, two contraband placements, three stashes and a
// cargo heap, and puts it in the save as the inspected vehicle. The tests then call the tab's
// methods or press its controls and read the result from the rig, the searcher and the active
// camera.
class VehicleTab : public SearchScene {
protected:
    void SetUp() override {
        SearchScene::SetUp();
        SceneObject& truck = SceneObject::Create("Truck");
        truck.transform().localPosition = {0, 0, 10};
        vehicle = &truck.AddComponent<Vehicle>();
        rig = &truck.AddComponent<VehicleCameras>();
        vehicle->cameras = rig;
        // The group sizes matter: outside and other have two cameras each, so there is something
        // to cycle through, while inside and engine have one and should hide the direction
        // buttons.
        rig->outsideCameras = {Cam("Outside0"), Cam("Outside1")};
        rig->insideCameras = {Cam("Inside0")};
        rig->engineCameras = {Cam("Engine0")};
        rig->otherCameras = {Cam("Other0"), Cam("Other1")};
        driver = &SceneObject::Create("Driver", &truck);
        vehicle->characterHolder = &driver->transform();

        SceneObject& holder = SceneObject::Create("Contraband", &truck);
        vehicle->contrabandHolder = &holder.transform();
        for (const char* name : {"Tank", "Door"}) {
            Contraband& placement = AddPlacement(name, Contraband::Visibility::Hidden, {0, 0, 5}, rig->outsideCameras[0].get());
            // Placements count as the vehicle's only by lying under its contraband holder, which
            // the tab passes to the searcher. Both are tied to the first outside camera, the one
            // the tab opens with.
            placement.sceneObject().SetParent(&holder);
            placements.push_back(&placement);
        }

        // Two stashes belong to the first outside camera and one to the inside camera. The number
        // of buttons therefore changes with the camera, and never more than two are needed at
        // once.
        stashes = {Stash("Glovebox", rig->outsideCameras[0].get(), {-1, 0, 0}),
                   Stash("Boot", rig->outsideCameras[0].get(), {1, 0, 0}),
                   Stash("Seat", rig->insideCameras[0].get(), {0, 1, 0})};

        SceneObject& heapPoint = SceneObject::Create("BigCargo", &truck);
        vehicle->bigCargoSpawnPoint = &heapPoint.transform();
        heap = &SceneObject::Create("Heap", &heapPoint).AddComponent<CargoInteraction>();
        heap->interactionView = SearchTemplates::CargoInteractionPopup();

        auto entry = std::make_shared<QueueEntry>();
        entry->isInit = true;
        entry->npcData = std::make_shared<NPCData>();
        // One cargo line, even an empty one, is what allows the heap sweep to run; a test below
        // clears it to show the opposite.
        entry->npcData->cargoData.emplace_back();
        entry->vehicleInstance = vehicle;
        // The entry must be in the save before Init further down, which is given the traveller
        // found at the inspection point at that time.
        GameState::saveData().inspectedNpc = entry;

        hud = &SceneObject::Create("HUD").AddComponent<BaseView>();
        energyBar = &SceneObject::Create("EnergyBar").AddComponent<EnergyBar>();
        auto canvas = engine::UI::UiBuilder::Canvas("Screen");
        tab = &SearchTemplates::SearchTab(canvas.Child("SearchTab"));
        tab->Init(CurrentTraveller::AtInspectionPoint());  // as the screen hands it down
        tab->searcher = searcher;
        tab->energyBar = energyBar;
        // Inside is listed twice on purpose, and outside and other are not listed at all. This
        // lets one test cover both the rule for repeated entries and the fallback to the light's
        // own intensity.
        tab->cameraLightIntensity = {{CameraMode::Inside, 2.0f}, {CameraMode::Inside, 0.5f}, {CameraMode::Engine, 4.0f}};
    }

    // Makes the camera a child of the truck, so vehicle must already be set when this is called;
    // the same goes for Stash.
    VirtualCamera* Cam(const std::string& name) {
        auto& camera = SceneObject::Create(name, &vehicle->sceneObject()).AddComponent<VirtualCamera>();
        camera.priority = 0;
        return &camera;
    }
    VehicleStash* Stash(const std::string& name, VirtualCamera* from, glm::vec3 position) {
        SceneObject& object = SceneObject::Create(name, &vehicle->sceneObject());
        object.transform().localPosition = position;
        auto& stash = object.AddComponent<VehicleStash>();
        stash.visibleInCamera = from;
        return &stash;
    }
    // Lists the buttons in use, in the order of their stashes. A spare one does not appear: with
    // the inside camera this returns one button although the holder's pool owns two.
    std::vector<VehicleStashButton*> ShownStashButtons() const {
        std::vector<VehicleStashButton*> shown;
        for (VehicleStashButton* b : tab->stashButtonsHolder->GetComponentsInChildren<VehicleStashButton>()) shown.push_back(b);
        return shown;
    }
    VirtualCamera* ActiveCamera() const { return CameraController::Instance()->activeCamera.get(); }
    // Searches the open views by type, since the popup is created by the heap and the test holds
    // no pointer to it. Empty entries in the list are skipped.
    static bool HeapPopupOpen() {
        for (const auto& view : GameState::activeViews())
            if (view && dynamic_cast<CargoInteractionView*>(view.get())) return true;
        return false;
    }
    float Intensity() const { return searcher->flashlight->intensity; }

    Vehicle* vehicle = nullptr;
    VehicleCameras* rig = nullptr;
    Ref<SceneObject> driver;
    std::vector<Contraband*> placements;
    std::vector<VehicleStash*> stashes;
    CargoInteraction* heap = nullptr;
    Ref<BaseView> hud;
    Ref<EnergyBar> energyBar;
    InspectionSearchView* tab = nullptr;
};

// --- Opening and closing -------------------------------------------------------------------------

TEST_F(VehicleTab, OpenSearchesTheVehiclesPlacementsFromTheFirstOutsideCamera) {
    tab->Open();
    EXPECT_TRUE(tab->sceneObject().activeSelf());
    EXPECT_TRUE(searcher->IsSearching());
    ASSERT_EQ(searcher->Placements().size(), 2u);
    EXPECT_EQ(searcher->Placements()[0].get(), placements[0]);
    EXPECT_EQ(rig->currentMode, CameraMode::Outside);
    EXPECT_EQ(ActiveCamera(), rig->outsideCameras[0].get());
    EXPECT_FALSE(energyBar->sceneObject().activeSelf());
    EXPECT_TRUE(driver->activeSelf());
    // The camera change at opening was heard: the outside camera's hidden placements have markers.
    EXPECT_NE(searcher->FindIndicator(placements[0]), nullptr);
}

TEST_F(VehicleTab, CloseStopsTheSearchAndRestoresTheScreen) {
    tab->Open();
    // Leaves as much as possible for Close to undo: an inside camera, which hides the driver, and
    // every switch turned on. The switches are set without notifying, because a notification would
    // itself change the camera group.
    tab->SwitchToInsideCamera();
    tab->flashlightButton->SetIsOnWithoutNotify(true);
    for (const auto& toggle : tab->topToggles) toggle->SetIsOnWithoutNotify(true);
    int changes = 0;
    auto heard = tab->flashlightButton->onValueChanged.Subscribe([&](bool) { ++changes; });

    tab->Close();
    EXPECT_FALSE(tab->sceneObject().activeSelf());
    EXPECT_FALSE(searcher->IsSearching());
    EXPECT_EQ(ActiveCamera(), vehicleCam);  // the default camera
    EXPECT_FALSE(tab->flashlightButton->isOn());
    for (const auto& toggle : tab->topToggles) EXPECT_FALSE(toggle->isOn());
    // The switches were reset without telling their listeners; a notified change would turn the
    // light or move the camera while the tab is closing.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(energyBar->sceneObject().activeSelf());
    EXPECT_TRUE(driver->activeSelf());
}

TEST_F(VehicleTab, OpeningTwiceListensOnce) {
    // The test compares handler counts before, during and after, since the fixture's other objects
    // may have handlers of their own. The second opening must leave both counts where the first
    // one put them.
    const size_t gestures = InputSystem::InputEvent().HandlerCount();
    const size_t cameraChanges = CameraController::OnCameraChanged().HandlerCount();
    tab->Open();
    const size_t openGestures = InputSystem::InputEvent().HandlerCount();
    const size_t openCameraChanges = CameraController::OnCameraChanged().HandlerCount();
    EXPECT_GT(openGestures, gestures);
    tab->Open();
    EXPECT_EQ(InputSystem::InputEvent().HandlerCount(), openGestures);
    EXPECT_EQ(CameraController::OnCameraChanged().HandlerCount(), openCameraChanges);
    tab->Close();
    // The rig keeps its one gesture subscription for the vehicle's life; the searcher's is gone.
    EXPECT_EQ(CameraController::OnCameraChanged().HandlerCount(), cameraChanges);
    EXPECT_FALSE(searcher->IsSearching());
}

// --- Camera buttons ------------------------------------------------------------------------------

TEST_F(VehicleTab, ModeButtonsSwitchGroupsAndTheDriverShowsWheneverTheViewIsOutside) {
    using Press = void (InspectionSearchView::*)();
    struct Step {
        const char* press;
        Press action;
        CameraMode mode;
        const char* camera;
        bool driverShown;
    };
    const Step steps[] = {
        {"inside", &InspectionSearchView::SwitchToInsideCamera, CameraMode::Inside, "Inside0", false},
        {"inside again", &InspectionSearchView::SwitchToInsideCamera, CameraMode::Outside, "Outside0", true},
        {"engine", &InspectionSearchView::SwitchToEngineCamera, CameraMode::Engine, "Engine0", false},
        {"other from engine", &InspectionSearchView::SwitchToOtherCamera, CameraMode::Other, "Other0", false},
        {"outside from other", &InspectionSearchView::SwitchToOutsideCamera, CameraMode::Outside, "Outside0", true},
        {"inside", &InspectionSearchView::SwitchToInsideCamera, CameraMode::Inside, "Inside0", false},
        {"outside from inside", &InspectionSearchView::SwitchToOutsideCamera, CameraMode::Outside, "Outside0", true},
        {"engine", &InspectionSearchView::SwitchToEngineCamera, CameraMode::Engine, "Engine0", false},
        {"engine again", &InspectionSearchView::SwitchToEngineCamera, CameraMode::Outside, "Outside0", true},
        {"other", &InspectionSearchView::SwitchToOtherCamera, CameraMode::Other, "Other0", true},
        {"other again", &InspectionSearchView::SwitchToOtherCamera, CameraMode::Outside, "Outside0", true},
    };
    tab->Open();
    InspectionSearchView& view = *tab;
    for (const Step& step : steps) {
        (view.*step.action)();
        EXPECT_EQ(rig->currentMode, step.mode) << step.press;
        ASSERT_NE(ActiveCamera(), nullptr) << step.press;
        EXPECT_EQ(ActiveCamera()->name(), step.camera) << step.press;
        EXPECT_EQ(driver->activeSelf(), step.driverShown) << step.press;
    }
}

TEST_F(VehicleTab, DirectionButtonsShowOnlyForGroupsOfSeveralCamerasAndCycle) {
    tab->Open();
    for (const auto& button : tab->directionButtons) EXPECT_TRUE(button->sceneObject().activeSelf());
    std::vector<std::string> shown;
    // Starting from Outside0, three steps in a group of two give Outside1, Outside0 and Outside1,
    // so the second one proves the wrap back to the start.
    for (int i = 0; i < 3; ++i) {
        tab->NextCamera();
        shown.push_back(ActiveCamera()->name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Outside1", "Outside0", "Outside1"}));
    tab->PreviousCamera();
    EXPECT_EQ(ActiveCamera()->name(), "Outside0");

    tab->SwitchToInsideCamera();
    for (const auto& button : tab->directionButtons) EXPECT_FALSE(button->sceneObject().activeSelf());
}

TEST_F(VehicleTab, FlashlightIntensityFollowsTheModeWithTheLastEntryWinning) {
    tab->Open();
    EXPECT_FLOAT_EQ(Intensity(), 3.0f);  // no entry for outside: the light's own intensity
    tab->SwitchToInsideCamera();
    EXPECT_FLOAT_EQ(Intensity(), 0.5f);
    tab->SwitchToEngineCamera();
    EXPECT_FLOAT_EQ(Intensity(), 4.0f);
    // Coming from the engine's 4.0, the light returns to its own 3.0. A mode without an entry
    // therefore goes back to the original value and does not keep the last one applied.
    tab->SwitchToOtherCamera();
    EXPECT_FLOAT_EQ(Intensity(), 3.0f);
}

// The rig's rotation block has to follow the light both ways; if it stayed set after switching
// off, the player could no longer turn the camera.
TEST_F(VehicleTab, TheFlashlightHoldsTheCameraWhileItIsOn) {
    tab->Open();
    tab->ToggleFlashlight();
    EXPECT_TRUE(searcher->FlashlightOn());
    EXPECT_TRUE(rig->blockRotation);
    tab->ToggleFlashlight();
    EXPECT_FALSE(searcher->FlashlightOn());
    EXPECT_FALSE(rig->blockRotation);
}

TEST_F(VehicleTab, OnlyTheToggleOfTheGroupOnScreenIsLit) {
    tab->Open();
    struct Case {
        // The number is an index into topToggles: 0 is outside, 1 inside, 2 engine and 3 other.
        int pressed;  // -1: none, just opened
        std::vector<bool> lit;
    };
    const Case cases[] = {
        {-1, {true, false, false, false}},
        {1, {false, true, false, false}},   // inside
        {2, {false, false, true, false}},   // engine straight from inside
        {2, {true, false, false, false}},   // engine again: back outside
        {3, {false, false, false, true}},   // other
        {0, {true, false, false, false}},   // outside
        {0, {true, false, false, false}},   // outside again stays lit
    };
    for (const Case& c : cases) {
        if (c.pressed >= 0) {
            auto& toggle = *tab->topToggles[c.pressed];
            // A click flips the switch before the tab hears of it. Pressing outside while already
            // outside turns that switch off, and the tab has to light it again, which the last
            // case checks.
            toggle.SetIsOn(!toggle.isOn());  // a click flips it
        }
        std::vector<bool> lit;
        for (const auto& toggle : tab->topToggles) lit.push_back(toggle->isOn());
        EXPECT_EQ(lit, c.lit) << "after pressing " << c.pressed;
    }
}

TEST_F(VehicleTab, TheTabsSwitchesAndArrowsDriveIt) {
    tab->Open();
    tab->topToggles[1]->SetIsOn(true);  // inside
    EXPECT_EQ(rig->currentMode, CameraMode::Inside);
    // Switching the toggle off counts as a press as well, so the second click on the same group
    // leads back outside.
    tab->topToggles[1]->SetIsOn(false);  // inside again
    EXPECT_EQ(rig->currentMode, CameraMode::Outside);
    // Button 1 steps forward and button 0 back. Outside starts again at its first camera after the
    // return from inside, so one press forward gives Outside1.
    tab->directionButtons[1]->Press();
    EXPECT_EQ(ActiveCamera()->name(), "Outside1");
    tab->directionButtons[0]->Press();
    EXPECT_EQ(ActiveCamera()->name(), "Outside0");
    tab->flashlightButton->SetIsOn(true);
    EXPECT_TRUE(searcher->FlashlightOn());
    EXPECT_TRUE(rig->blockRotation);
}

// --- Stash buttons -------------------------------------------------------------------------------

TEST_F(VehicleTab, StashButtonsBelongToTheCurrentCameraAndAreReusedByEveryOpening) {
    tab->Open();
    auto shown = ShownStashButtons();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->stash.get(), stashes[0]);
    EXPECT_EQ(shown[1]->stash.get(), stashes[1]);

    tab->SwitchToInsideCamera();
    shown = ShownStashButtons();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->stash.get(), stashes[2]);

    // The tab is closed while inside, yet it opens again at the first outside camera and shows
    // that camera's two stashes.
    tab->Close();
    tab->Open();
    shown = ShownStashButtons();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->stash.get(), stashes[0]);
    EXPECT_EQ(shown[1]->stash.get(), stashes[1]);
    // Three sets of buttons were shown, with 2, 1 and 2 in them, but only two buttons were ever
    // made. A higher number would mean that switching or opening again creates new ones.
    EXPECT_EQ(tab->stashButtons->Owned(), 2);
}

TEST_F(VehicleTab, AStashButtonOpensAndClosesItsStash) {
    tab->Open();
    VehicleStashButton* boot = ShownStashButtons()[1];
    // The first press goes through the button component, which proves that it is wired to the
    // stash, and the second calls the handler directly. The Glovebox stash stays closed, so a
    // button affects only its own.
    boot->GetComponent<engine::UI::Button>()->Press();
    EXPECT_TRUE(stashes[1]->openned);
    EXPECT_FALSE(stashes[0]->openned);
    boot->Clicked();
    EXPECT_FALSE(stashes[1]->openned);
}

TEST_F(VehicleTab, StashButtonsFollowTheirStashesOnScreen) {
    engine::HeadlessBackend backend;
    tab->Open();
    // A whole engine frame is run because the buttons are moved to their stashes during the frame,
    // not when the tab opens.
    engine::Frame::Run(backend);
    for (VehicleStashButton* button : ShownStashButtons()) {
        // The expected point is projected after the frame, with the camera in its final place.
        // Only x and y are compared, to within a thousandth of a pixel, since depth does not
        // matter for a button on the screen.
        const glm::vec3 expected = camera->WorldToScreenPoint(button->stash->transform().position());
        EXPECT_NEAR(button->transform().position().x, expected.x, 1e-3f);
        EXPECT_NEAR(button->transform().position().y, expected.y, 1e-3f);
    }
}

// --- Heap ----------------------------------------------------------------------------------------

TEST_F(VehicleTab, TheHeapSweepRunsOnlyOnTheFirstOtherCamera) {
    tab->Open();
    EXPECT_FALSE(tab->cargoInteraction);
    tab->SwitchToOtherCamera();
    EXPECT_EQ(tab->cargoInteraction.get(), heap);
    EXPECT_TRUE(heap->isActive);
    EXPECT_TRUE(HeapPopupOpen());
    EXPECT_TRUE(hud->sceneObject().activeSelf());  // the popup keeps the screen below in view

    // The second camera of the same group is enough to end the sweep, so the rule depends on the
    // camera and not on the mode.
    tab->NextCamera();
    EXPECT_FALSE(tab->cargoInteraction);
    EXPECT_FALSE(heap->isActive);
    EXPECT_FALSE(HeapPopupOpen());

    // Progress is changed while the sweep is stopped and must still be there on return: coming
    // back resumes the sweep instead of starting again from zero.
    heap->progress = 0.4f;
    tab->PreviousCamera();
    EXPECT_TRUE(heap->isActive);
    EXPECT_FLOAT_EQ(heap->progress, 0.4f);
}

TEST_F(VehicleTab, LeavingTheTabOnTheHeapCameraEndsTheSweep) {
    tab->Open();
    tab->SwitchToOtherCamera();
    ASSERT_TRUE(heap->isActive);
    // Counted while the sweep is running. After Close the count only has to be lower, not a fixed
    // number, because the rig keeps its own gesture handler.
    const size_t gestures = InputSystem::InputEvent().HandlerCount();

    tab->Close();
    EXPECT_FALSE(heap->isActive);
    EXPECT_FALSE(tab->cargoInteraction);
    EXPECT_FALSE(HeapPopupOpen());
    EXPECT_LT(InputSystem::InputEvent().HandlerCount(), gestures);
}

TEST_F(VehicleTab, WithoutCargoLinesThereIsNoSweep) {
    // The lines are cleared after SetUp has already called Init, so the tab must look at the cargo
    // when it needs it and not rely on what was there at Init.
    GameState::saveData().inspectedNpc->npcData->cargoData.clear();
    tab->Open();
    tab->SwitchToOtherCamera();
    EXPECT_FALSE(tab->cargoInteraction);
    EXPECT_FALSE(heap->isActive);
}

TEST_F(VehicleTab, OpeningWithoutAnInspectedVehicleDoesNothingHarmful) {
    GameState::saveData().inspectedNpc = nullptr;
    // Init is called again because the tab still holds the traveller from SetUp; emptying the save
    // alone would not take that away.
    tab->Init(CurrentTraveller::AtInspectionPoint());
    tab->Open();
    EXPECT_FALSE(searcher->IsSearching());
    // The camera calls run with no vehicle and no rig behind them and must simply return. Close
    // must still bring the energy bar back, even though no search was started.
    tab->NextCamera();
    tab->SwitchToInsideCamera();
    tab->Close();
    EXPECT_TRUE(energyBar->sceneObject().activeSelf());
}

}  // namespace
