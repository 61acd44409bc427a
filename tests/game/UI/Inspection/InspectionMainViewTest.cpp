// The inspection screen: its two-frame start, the tab switching, and the decision buttons that
// end the inspection through the controller.
#include "game/UI/Inspection/InspectionMainView.h"

#include <gtest/gtest.h>

#include "game/Contraband/Contraband.h"
#include "game/EnergyBar.h"
#include "game/UI/Tools/ItemView.h"
#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/Search/SearchTemplates.h"
#include "game/UI/Documents/DocumentsView.h"
#include "game/Vehicles/Vehicle.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/RectTransform.h"
#include "game/UI/Inspection/InspectionViewFixture.h"

namespace {

using Type = DocumentFieldType;
using Decision = InspectionDecision;

// A search tab that records its openings and closings into the shared log.
class RecordingTab final : public SubView {
public:
    // Not owned, and has to be set before the tab first opens or closes, since both methods write
    // through it without a check.
    std::vector<std::string>* log = nullptr;
    void Open() override {
        // The base class acts first, so an entry means that the opening has already gone through.
        // The entry carries the object's name, as in "SearchTab.Open".
        SubView::Open();
        log->push_back(name() + ".Open");
    }
    void Close() override {
        SubView::Close();
        log->push_back(name() + ".Close");
    }
};

// Opens the screen with recording tabs and with hooks that read or write the members below, so a
// test steers the screen by changing a member and sees the outcome in another.
class InspectionScreen : public InspectionViewFixture {
protected:
    void SetUp() override {
        InspectionViewFixture::SetUp();
        // The vehicle tab, the cargo tab, and a result screen that records what it was given.
        tabs.searchTab = [this](const engine::UI::UiBuilder& tab) -> SubView& {
            // Each tab built here writes to the same tabLog, which makes the order of events
            // between two tabs visible.
            auto& recorder = tab.Add<RecordingTab>();
            recorder.log = &tabLog;
            return recorder;
        };
        // One builder serves both tabs; their entries differ only by the name of the object each
        // is built on.
        tabs.cargoTab = tabs.searchTab;
        // The searcher sits on an object of its own, outside the screen, so a test can see whether
        // the screen switches that object off.
        searcher = &engine::SceneObject::Create("Searcher").AddComponent<ContrabandSearcher>();
        result = engine::Template("ResultView", [](engine::SceneObject* parent) -> engine::SceneObject& {
            return engine::SceneObject::Create<engine::UI::RectTransform>("ResultView", parent);
        });
    }

    // Puts the traveller at the inspection point, builds the screen, sets its hooks and then runs
    // the frames. With frames = 1 it stops halfway through the start, which the first test uses.
    InspectionMainView& Open(std::shared_ptr<NPCData> traveller, int frames = 2) {
        npc = AtInspection(std::move(traveller));
        view = engine::Instantiate<InspectionMainView>(InspectionTemplates::InspectionScreen(tabs));
        // The empty deleter makes this shared_ptr a loan: the object stays with the fixture and is
        // not deleted when the screen lets go of it. The cargo list is lent the same way.
        view->regulations = std::shared_ptr<RegulationsList>(&Regulation(true), [](RegulationsList*) {});
        view->cargoList = std::shared_ptr<const CargoTypesList>(&cargoList, [](const CargoTypesList*) {});
        view->leaderboard = &leaderboard;
        view->resultViewPrefab = result;
        // Stands in for filling the real result screen: it only keeps the object shown and the
        // record passed, for the tests to compare.
        view->initResultView = [this](engine::SceneObject& shown, const std::shared_ptr<InspectionResult>& record) {
            resultShown = &shown;
            resultRecord = record;
        };
        // The lambda copies the member when it is called, so a test has to fill vehicleContrabands
        // before Open runs the frames.
        view->vehicleContrabands = [this] { return vehicleContrabands; };
        view->searcher = searcher;
        // The hooks are all set by now, because the screen does its start work in these frames.
        Frames(frames);
        return *view;
    }

    std::shared_ptr<NPCData> Honest() { return Traveller({Field(Type::Name), Field(Type::PassportNumber)}); }
    std::shared_ptr<NPCData> WithCargo() { return Traveller({Field(Type::Name)}, {Line(1, 3)}, {3}); }

    SubView* SearchTab() const { return view->searchView.get(); }
    SubView* CargoTab() const { return view->cargoView.get(); }

    InspectionTabBuilders tabs;
    engine::Template result;
    std::vector<std::string> tabLog;
    std::vector<std::string> vehicleContrabands;
    std::shared_ptr<NPCData> npc;
    // Points at the screen opened last and does not own it; a later Open replaces the pointer.
    InspectionMainView* view = nullptr;
    engine::SceneObject* resultShown = nullptr;
    std::shared_ptr<InspectionResult> resultRecord;
    ContrabandSearcher* searcher = nullptr;
};

}  // namespace

TEST_F(InspectionScreen, StartsOverTwoFramesAndHandsTheRecordToTheSearcher) {
    // The traveller's papers are honest, so this stash alone makes Arrest the correct decision
    // further down.
    vehicleContrabands = {"SeatStash"};
    Open(Honest(), 1);
    // After one frame the record exists and the rows are filled, but neither the save nor the
    // searcher has it yet.
    ASSERT_NE(view->Record(), nullptr);
    EXPECT_EQ(GameState::saveData().inspectionResult, nullptr);  // not in the save before it is complete
    EXPECT_EQ(view->reportPanel->GetFieldsCount(), 3);        // two fields and the regulation
    EXPECT_EQ(searcher->inspectionResult, nullptr);

    Frames();
    EXPECT_TRUE(view->IsStarted());
    // These compare pointers: the save, the searcher and the screen share one record, so a change
    // made through one is seen by the others.
    EXPECT_EQ(GameState::saveData().inspectionResult, view->Record());
    EXPECT_EQ(view->Record()->correctDecision, Decision::Arrest);
    EXPECT_EQ(searcher->inspectionResult, view->Record());
    EXPECT_EQ(view->ShownTab(), view->documentsView.get());
    EXPECT_FALSE(view->choosingSubview->activeSelf());
}

TEST_F(InspectionScreen, CargoTabOnlyForATravellerWithCargo) {
    Open(Honest());
    EXPECT_FALSE(view->cargoButton->interactable());
    // Calling the method directly goes around the disabled button, so the screen itself must
    // refuse. The empty log shows that the cargo tab was not even opened for a moment.
    view->ShowCargoView();
    EXPECT_EQ(view->ShownTab(), view->documentsView.get());
    EXPECT_TRUE(tabLog.empty());
}

TEST_F(InspectionScreen, ASearchTabClosesBeforeTheOtherOpensAndReselectingDoesNothing) {
    Open(WithCargo());
    ASSERT_TRUE(view->cargoButton->interactable());
    view->ShowCarView();
    view->ShowCarView();  // the shown tab again: no second search
    view->ShowCargoView();
    // Three entries for three calls: the first opens the vehicle tab, the second adds nothing, and
    // the third closes that tab before it opens the cargo tab.
    EXPECT_EQ(tabLog, (std::vector<std::string>{"SearchTab.Open", "SearchTab.Close", "CargoTab.Open"}));
    EXPECT_EQ(view->ShownTab(), CargoTab());
    EXPECT_FALSE(SearchTab()->sceneObject().activeSelf());
    // The documents stay at the bottom of the stack with the shown search tab above them, so
    // changing search tabs keeps the size at two and returning to the documents makes it one.
    EXPECT_EQ(view->SubViewStackSize(), 2u);

    view->ShowDocuments();
    EXPECT_EQ(tabLog.back(), "CargoTab.Close");
    EXPECT_EQ(view->ShownTab(), view->documentsView.get());
    EXPECT_EQ(view->SubViewStackSize(), 1u);
    // This button is inactive while the documents are open and active while they are closed, so
    // the tests read it as the sign of which it is.
    EXPECT_FALSE(view->documentsView->docsButton->sceneObject().activeSelf());
}

TEST_F(InspectionScreen, BackFromASearchClosesItAndReopensTheDocuments) {
    Open(WithCargo());
    view->ShowCarView();
    EXPECT_TRUE(view->documentsView->docsButton->sceneObject().activeSelf());  // documents closed under the search
    // Closing takes off the top tab first; the screen itself leaves the view stack only when no
    // search tab is left above the documents.
    view->CloseView(false);
    EXPECT_EQ(tabLog.back(), "SearchTab.Close");
    EXPECT_EQ(view->ShownTab(), view->documentsView.get());
    EXPECT_FALSE(view->documentsView->docsButton->sceneObject().activeSelf());  // open again
    EXPECT_TRUE(BaseView::ViewAlreadyOnStack(view));

    view->CloseView(false);  // the last tab: the screen closes
    EXPECT_FALSE(BaseView::ViewAlreadyOnStack(view));
}

TEST_F(InspectionScreen, DecisionPanelShowsThePrisonAndOffersArrestOnlyWhenAllowed) {
    Open(Honest());
    view->ShowChoosingPanel();
    EXPECT_TRUE(view->choosingSubview->activeSelf());
    // Nobody is held and there are two places, which is why two entries fill the prison further
    // down.
    EXPECT_EQ(view->prisonStateText->text(), LanguageController::GetStringFormat("cmn_prisonState", 0, 2));
    EXPECT_FALSE(view->arrestButton->interactable());  // nothing found

    view->Record()->foundContraband.push_back("SeatStash");
    // Showing the panel again works out the arrest button anew; the test relies on this after each
    // change to the record or the save.
    view->ShowChoosingPanel();
    EXPECT_TRUE(view->arrestButton->interactable());

    // Something has been found by now, so the lack of a free place is the only thing that can
    // forbid the arrest.
    GameState::saveData().prisonStorage.resize(2);  // the prison is full
    view->ShowChoosingPanel();
    EXPECT_FALSE(view->arrestButton->interactable());
    view->Finish_Arrest();  // refused even when called directly
    EXPECT_EQ(GameState::saveData().finishedInspectionsCount, 0);
    EXPECT_EQ(resultShown, nullptr);
}

TEST_F(InspectionScreen, EachDecisionButtonFinishesTheInspectionWithItsDecision) {
    // Pairs a finishing call with the decision it must leave in the record.
    struct Case {
        std::function<void(InspectionMainView&)> press;
        Decision decision;
    };
    const std::vector<Case> cases = {
        {[](InspectionMainView& v) { v.Finish_LetIn(); }, Decision::LetIn},
        {[](InspectionMainView& v) { v.Finish_TurnBack(); }, Decision::TurnBack},
        {[](InspectionMainView& v) { v.Finish_Arrest(); }, Decision::Arrest},
    };
    for (const Case& c : cases) {
        // Each pass needs an empty save: without the reset the second pass would count two
        // finished inspections, and an earlier arrest would still fill a prison place.
        GameState::Reset();
        vehicleContrabands = {"SeatStash"};
        std::shared_ptr<InspectionResult> finished;
        // The lambda writes to finished by reference. Since sub is declared later, it is destroyed
        // before finished at the end of each pass.
        auto sub = Events::OnInspectionFinished.Subscribe([&](std::shared_ptr<InspectionResult> r) { finished = r; });
        Open(Honest());
        // A find is needed for the arrest to be allowed. It is added for all three decisions, so
        // the passes differ only in the call made.
        view->Record()->foundContraband.push_back("SeatStash");
        view->ShowChoosingPanel();
        c.press(*view);

        ASSERT_NE(finished, nullptr) << static_cast<int>(c.decision);
        EXPECT_EQ(finished->playerDecision, c.decision);
        // The event and the result screen must receive the same record, not two equal ones.
        EXPECT_EQ(resultRecord, finished);
        EXPECT_NE(resultShown, nullptr);
        EXPECT_FALSE(view->choosingSubview->activeSelf());
        EXPECT_FALSE(searcher->sceneObject().activeSelf());  // the search ends with the decision
        EXPECT_EQ(GameState::saveData().finishedInspectionsCount, 1);
        // Only an arrest takes a prison place; the other two decisions leave the storage empty.
        EXPECT_EQ(GameState::saveData().prisonStorage.size(), c.decision == Decision::Arrest ? 1u : 0u);

        c.press(*view);  // a second press pays nothing more
        EXPECT_EQ(GameState::saveData().finishedInspectionsCount, 1);
        // Both are shared by the passes. A resultShown left over would satisfy the next pass by
        // itself, and a searcher still switched off would hide whether the next decision switches
        // it off.
        resultShown = nullptr;
        searcher->sceneObject().SetActive(true);
    }
}

TEST_F(InspectionScreen, DecisionCountsTheMarksMadeOnTheRows) {
    // The true makes the passport number a forged one, so its row is right only when its mark is
    // cleared.
    auto traveller = Traveller({Field(Type::Name), Field(Type::PassportNumber, true)});
    Open(traveller);
    view->reportPanel->Row(1)->toggle->Release();  // the forged number found
    view->Finish_TurnBack();
    ASSERT_NE(resultRecord, nullptr);
    EXPECT_EQ(resultRecord->correctDecision, Decision::TurnBack);
    // Rows start marked. The name and the regulation are rightly left marked and the forged number
    // is rightly cleared: three correct, none wrong.
    EXPECT_EQ(resultRecord->correctDocumentChecks, 3);
    EXPECT_EQ(resultRecord->wrongDocumentChecks, 0);
}

TEST_F(InspectionScreen, ASavedInspectionResumesWithItsMarksAndNoStartEvent) {
    Open(Honest());
    view->reportPanel->Row(0)->toggle->Release();
    // Keeps the record alive after the screen is gone and gives the resumed screen something to be
    // compared with.
    const std::shared_ptr<InspectionResult> saved = view->Record();
    engine::World::DestroyImmediate(&view->sceneObject());
    // The view stack belongs to the game state and not to the screen, so it is emptied by hand
    // before the new screen opens.
    GameState::activeViews().clear();
    // Drops the events of the first start, so the empty list below speaks for the resumed screen
    // alone.
    analytics->events.clear();

    view = engine::Instantiate<InspectionMainView>(InspectionTemplates::InspectionScreen(tabs));
    // Regulations, cargo list and hooks are left unset: the finished record comes from the save,
    // and one frame is enough to take it up.
    view->searcher = searcher;
    Frames();
    EXPECT_EQ(view->Record(), saved);
    EXPECT_EQ(searcher->inspectionResult, saved);
    // The mark cleared before the screen was destroyed is read back from the saved record into the
    // new row.
    EXPECT_FALSE(view->reportPanel->Row(0)->toggle->isOn);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(InspectionScreen, WithoutHooksTheInspectedVehiclesPlacementsAndPortraitAreUsed) {
    auto& truck = engine::SceneObject::Create("Truck");
    auto& vehicle = truck.AddComponent<Vehicle>();
    // The name of this object, "SpareWheel", is what the record later lists as contraband.
    vehicle.activeContrabands.emplace_back(&engine::SceneObject::Create("SpareWheel", &truck).AddComponent<Contraband>());
    vehicle.photoMaker = &engine::SceneObject::Create("Portrait", &truck).AddComponent<PassportPhotoMaker>();
    npc = AtInspection(Honest());
    // Set after AtInspection, because that call puts a new queue entry into the save and a vehicle
    // set earlier would be lost with the old one.
    GameState::saveData().inspectedNpc->vehicleInstance = &vehicle;

    view = engine::Instantiate<InspectionMainView>(InspectionTemplates::InspectionScreen(tabs));
    view->leaderboard = &leaderboard;
    Frames(2);
    ASSERT_TRUE(view->IsStarted());
    // No vehicleContrabands hook was given, so the list has to come from the vehicle's active
    // contraband.
    EXPECT_EQ(view->Record()->allContraband, (std::vector<std::string>{"SpareWheel"}));
    EXPECT_EQ(view->Record()->correctDecision, Decision::Arrest);
    // The test assigns no texture itself, so the portrait compared below is the photo maker's own
    // work.
    ASSERT_NE(vehicle.photoMaker->texture, nullptr);
    EXPECT_EQ(view->Traveller().Portrait(), vehicle.photoMaker->texture);

    GameState::saveData().inspectedNpc->vehicleInstance = nullptr;
    EXPECT_EQ(CurrentTraveller::AtInspectionPoint().Portrait(), nullptr);
}

TEST_F(InspectionScreen, TheSearchTabsRunTheScreensOwnSearcher) {
    npc = AtInspection(Honest());
    // No frame runs in this test, so the links checked below must already be in place when the
    // template has been instantiated.
    auto* screen = engine::Instantiate<InspectionMainView>(InspectionTemplates::InspectionScreen(SearchTemplates::Tabs()));
    ASSERT_NE(screen->searcher, nullptr);
    auto* search = dynamic_cast<InspectionSearchView*>(screen->searchView.get());
    auto* cargo = dynamic_cast<InspectionCargoView*>(screen->cargoView.get());
    // The casts give null for a tab of another type; stopping here keeps the lines below from
    // using it.
    ASSERT_TRUE(search && cargo);
    // Both tabs must point at the screen's one searcher; with separate ones, a find in one tab
    // would not belong to the same search as the other.
    EXPECT_EQ(search->searcher.get(), screen->searcher.get());
    EXPECT_EQ(cargo->searcher.get(), screen->searcher.get());
    // The true also finds an energy bar on an inactive object, as it may be before the search tab
    // is opened.
    EXPECT_EQ(search->energyBar.get(), screen->sceneObject().GetComponentInChildren<EnergyBar>(true));
    EXPECT_TRUE(screen->resultViewPrefab.IsValid());
}

TEST_F(InspectionScreen, AWornOutToolOpensTheToolScreenOnThatTool) {
    std::vector<std::shared_ptr<ItemDefinition>> definitions;
    // The order fixes the places in the equipment list: Knife 0, Axe 1, Blunt 2.
    for (ItemType type : {ItemType::Knife, ItemType::Axe, ItemType::Blunt}) {
        auto def = std::make_shared<ItemDefinition>();
        def->type = type;
        def->levels.resize(2);
        def->levels[0].maxDurability = 10;
        definitions.push_back(def);
        auto item = std::make_shared<Item>();
        item->definition = engine::AssetRef<ItemDefinition>(def);
        GameState::saveData().equipment.push_back(item);
    }
    npc = AtInspection(Honest());
    auto* screen = engine::Instantiate<InspectionMainView>(InspectionTemplates::InspectionScreen(SearchTemplates::Tabs()));
    ContrabandSearcher& search = *screen->searcher;
    ASSERT_TRUE(search.itemViewPrefab.IsValid() && search.showItem);
    auto* tools = engine::Instantiate<ItemView>(search.itemViewPrefab);
    ASSERT_TRUE(tools);
    // Calls the hook directly instead of wearing a tool out. Blunt is the last tool, so a screen
    // that ignored the type and stayed on the first would fail the next check.
    search.showItem(tools->sceneObject(), ItemType::Blunt);
    EXPECT_EQ(tools->Shown(), GameState::saveData().equipment[2]);
}
