// The cargo tab: the unloading area's camera and the searcher on the unloaded cargo while it is
// open, taps that open cargo objects, and one subscription however often it opens.
#include "game/UI/Search/InspectionCargoView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Cargo/CargoObject.h"
#include "game/Cargo/CargoPlace.h"
#include "game/Cargo/CargoStack.h"
#include "game/UI/Search/SearchTemplates.h"
#include "engine/UI/UiBuilder.h"
#include "game/Search/SearchScene.h"

using engine::Ref;
using engine::SceneObject;

namespace {

// Adds an unloading area to the search scene: its own camera and one stack with two cargo objects.
// The crate can open and has a contraband piece inside, while the sack has no tween and cannot.
// The area is built before the tab, which finds it when it opens.
class CargoTab : public SearchScene {
protected:
    void SetUp() override {
        SearchScene::SetUp();
        SceneObject& area = SceneObject::Create("CargoPlace");
        place = &area.AddComponent<CargoPlace>();
        cargoCam = &SceneObject::Create("CargoCam", &area).AddComponent<engine::VirtualCamera>();
        place->camera = cargoCam;
        SceneObject& stack = SceneObject::Create("Stack", &area);
        place->spawnedStacks.emplace_back(&stack.AddComponent<CargoStack>());

        crate = Crate(stack, "Crate", {0, 0, 5}, true);
        sack = Crate(stack, "Sack", {-2, 0, 5}, false);
        hidden = &AddPlacement("CratePiece", Contraband::Visibility::Hidden, {2, 0, 5}, cargoCam);
        // The piece becomes a child of the crate, so it belongs to the unloaded cargo that the tab
        // searches.
        hidden->sceneObject().SetParent(&crate->sceneObject());
        hidden->data->foundPercent = 1.0f;  // revealed at an earlier visit

        auto canvas = engine::UI::UiBuilder::Canvas("Screen");
        tab = &SearchTemplates::CargoTab(canvas.Child("CargoTab"));
        tab->searcher = searcher;
        tab->sfx = nullptr;
        // Kept in a member, so the counter goes on listening for the whole test and not just
        // during SetUp.
        opened = Events::CargoOpenned.Subscribe([this] { ++openEvents; });
    }

    // A cargo object with a box collider on the default layer, with or without an opening tween.
    CargoObject* Crate(SceneObject& stack, const std::string& name, glm::vec3 position, bool animated) {
        SceneObject& object = SceneObject::Create(name, &stack);
        object.transform().localPosition = position;
        object.AddComponent<engine::BoxCollider>();
        auto& cargo = object.AddComponent<CargoObject>();
        // The tween turns the object to 90 degrees in 0.2 seconds. Without this block the tween
        // has no animations, and that is what makes the sack impossible to open.
        if (animated) {
            AnimationDef lid;
            lid.animationFlags = AnimationTarget::Rotation;
            lid.transform = &object.transform();
            lid.eulerTo = {90, 0, 0};
            cargo.tween.animations.push_back(lid);
            cargo.tween.duration = 0.2f;
        }
        return &cargo;
    }
    // Sends the tap to the point on screen where the object's position appears, so the tap goes
    // through the same input path as a player's.
    void TapOn(const engine::Component& target) const {
        Send(InputEventType::Tap, ScreenPointOf(target.transform().position()));
    }
    engine::VirtualCamera* ActiveCamera() const { return CameraController::Instance()->activeCamera.get(); }

    CargoPlace* place = nullptr;
    engine::VirtualCamera* cargoCam = nullptr;
    CargoObject* crate = nullptr;
    CargoObject* sack = nullptr;
    Contraband* hidden = nullptr;
    InspectionCargoView* tab = nullptr;
    int openEvents = 0;
    engine::Subscription opened;
};

TEST_F(CargoTab, OpenMovesToTheUnloadingAreaAndSearchesTheUnloadedCargo) {
    tab->Open();
    EXPECT_EQ(tab->cargoPlace.get(), place);
    EXPECT_EQ(ActiveCamera(), cargoCam);
    EXPECT_TRUE(searcher->IsSearching());
    ASSERT_EQ(searcher->Placements().size(), 1u);
    EXPECT_EQ(searcher->Placements()[0].get(), hidden);
    EXPECT_TRUE(tab->IsListening());
}

TEST_F(CargoTab, CloseReturnsToTheDefaultCameraAndStopsListening) {
    tab->Open();
    // The switch is turned on silently so that Close has something to reset. The counter then
    // shows that the reset is silent too: a notification would toggle the light while the tab is
    // closing.
    tab->flashlightButton->SetIsOnWithoutNotify(true);
    int changes = 0;
    auto heard = tab->flashlightButton->onValueChanged.Subscribe([&](bool) { ++changes; });
    tab->Close();
    EXPECT_EQ(ActiveCamera(), vehicleCam);
    EXPECT_FALSE(searcher->IsSearching());
    EXPECT_FALSE(tab->IsListening());
    EXPECT_FALSE(tab->flashlightButton->isOn());
    EXPECT_EQ(changes, 0);
    TapOn(*crate);
    EXPECT_EQ(openEvents, 0);
}

TEST_F(CargoTab, RevealedMarkersComeBackOnEveryOpening) {
    // Three rounds, because a marker left over or lost by one closing would show only at a later
    // opening. No frame runs in between, so the marker must be fully visible at once, without
    // fading in.
    for (int opening = 0; opening < 3; ++opening) {
        tab->Open();
        ContrabandIndicator* marker = searcher->FindIndicator(hidden);
        ASSERT_NE(marker, nullptr) << opening;
        EXPECT_TRUE(marker->sceneObject().activeSelf()) << opening;
        EXPECT_FLOAT_EQ(marker->canvasGroup->alpha, 1.0f) << opening;
        tab->Close();
        EXPECT_EQ(searcher->FindIndicator(hidden), nullptr) << opening;
    }
}

TEST_F(CargoTab, OpeningTwiceListensOnce) {
    // Counts are compared with each other because other objects may listen too. If the second
    // opening added a handler, the count would rise above open, and one Close might not bring it
    // back to idle.
    const size_t idle = InputSystem::InputEvent().HandlerCount();
    tab->Open();
    const size_t open = InputSystem::InputEvent().HandlerCount();
    EXPECT_GT(open, idle);
    tab->Open();
    EXPECT_EQ(InputSystem::InputEvent().HandlerCount(), open);
    tab->Close();
    EXPECT_EQ(InputSystem::InputEvent().HandlerCount(), idle);
}

TEST_F(CargoTab, ATapOpensAClosedCargoObjectOnce) {
    tab->Open();
    TapOn(*crate);
    EXPECT_TRUE(crate->isOpen);
    EXPECT_EQ(openEvents, 1);
    // No frame runs between the taps, so isOpen has to be set by the tap itself and not when the
    // tween ends; otherwise this tap would raise the event again.
    TapOn(*crate);  // already open
    EXPECT_EQ(openEvents, 1);
    TapOn(*sack);  // nothing to animate
    EXPECT_FALSE(sack->isOpen);
    EXPECT_EQ(openEvents, 1);
}

TEST_F(CargoTab, OnlyTapsOpenCargo) {
    tab->Open();
    // The three events of a drag, aimed at the same point where a tap opens the crate, so only the
    // event type makes the difference.
    for (InputEventType type : {InputEventType::PointerDown, InputEventType::Drag, InputEventType::PointerUp})
        Send(type, ScreenPointOf(crate->transform().position()));
    EXPECT_FALSE(crate->isOpen);
    EXPECT_EQ(openEvents, 0);
}

}  // namespace

// A heap cannot be unloaded: with only a heap the tab names it and where it is searched, and does
// not ask for crates it cannot show; with crates it asks to tap them and names no heap.
TEST_F(CargoTab, ALineLeftOnTheTruckIsNamedInsteadOfTheCrateHint) {
    place->spawnedStacks.clear();
    place->keptOnVehicle = {"cargo_grain"};
    tab->Open();
    EXPECT_FALSE(tab->hint->sceneObject().activeSelf());
    ASSERT_TRUE(tab->onVehiclePlate->activeSelf());
    EXPECT_EQ(tab->onVehicleText->text(), "Grain stays on the truck");
    tab->Close();

    place->keptOnVehicle.clear();
    place->spawnedStacks.emplace_back(crate->GetComponentInParent<CargoStack>());
    tab->Open();
    EXPECT_TRUE(tab->hint->sceneObject().activeSelf());
    EXPECT_FALSE(tab->onVehiclePlate->activeSelf());
}
