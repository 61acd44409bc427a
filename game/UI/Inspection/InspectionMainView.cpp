#include "game/UI/Inspection/InspectionMainView.h"

#include "game/Audio/AudioSystem.h"
#include "game/CameraController.h"
#include "game/EnergyBar.h"
#include "game/Cargo/CargoPlace.h"
#include "game/Contraband/Contraband.h"
#include "game/GameState/GameState.h"
#include "game/UI/Search/InspectionSearchView.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace {

// The placements in the unloaded cargo, by object name.
std::vector<std::string> CargoPlacementNames() {
    std::vector<std::string> names;
    if (!GameState::cargoPlace()) return names;
    for (const Contraband* placement : GameState::cargoPlace()->GetContrabandsInCargo())
        if (placement) names.push_back(placement->name());
    return names;
}

}  // namespace

void InspectionMainView::Awake() {
    BaseView::Awake();
    if (choosingSubview) choosingSubview->SetActive(false);
    // Every Awake of the screen runs before any Start, so the tabs have the traveller when they build.
    traveller = CurrentTraveller::AtInspectionPoint();
    if (documentsView) documentsView->Init(traveller);
    if (auto* search = dynamic_cast<InspectionSearchView*>(searchView.get())) search->Init(traveller);
    if (auto* energy = sceneObject().GetComponentInChildren<EnergyBar>(true)) energy->Init(traveller);
}

void InspectionMainView::Start() {
    controller.emplace(*this, leaderboard);
    startFrame = engine::Time::frameCount();
    const std::shared_ptr<NPCData>& npc = traveller.npc;
    if (cargoButton) cargoButton->SetInteractable(npc && !npc->cargoData.empty());

    const CargoTypesList noCargoTypes;
    const bool resumed = controller->Begin(npc, cargoList ? *cargoList : noCargoTypes, regulations.get());
    if (Record() && reportPanel) reportPanel->Init(*Record());
    if (resumed) {
        HandRecordToSearcher();
        startStep = StartStep::Done;
    } else {
        // Without a traveller there is nothing to finish starting.
        startStep = Record() ? StartStep::Second : StartStep::Done;
    }
}

void InspectionMainView::Update() {
    // Update runs in the frame of Start too; the second step belongs to the next frame.
    if (startStep != StartStep::Second || engine::Time::frameCount() == startFrame) return;
    startStep = StartStep::Done;
    controller->CompleteStart(vehicleContrabands ? vehicleContrabands() : traveller.VehicleContrabandNames(),
                              cargoContrabands ? cargoContrabands() : CargoPlacementNames());
    HandRecordToSearcher();
}

const std::shared_ptr<InspectionResult>& InspectionMainView::Record() const {
    return controller ? controller->Record() : GameState::saveData().inspectionResult;
}

ContrabandSearcher* InspectionMainView::Searcher() const {
    return searcher ? searcher.get() : GameState::searcher().get();
}

void InspectionMainView::HandRecordToSearcher() {
    if (ContrabandSearcher* search = Searcher(); search && Record()) search->inspectionResult = Record();
}

// --- Tabs -------------------------------------------------------------------------------------

void InspectionMainView::ShowCarView() { OpenTab(searchView.get()); }

void InspectionMainView::ShowCargoView() {
    if (cargoButton && !cargoButton->interactable()) return;
    OpenTab(cargoView.get());
}

void InspectionMainView::ShowDocuments() { OpenTab(documentsView.get()); }

void InspectionMainView::ShowJournalView() {
    if (journalView.IsValid()) engine::Instantiate(journalView);
}

SubView* InspectionMainView::ShownTab() const {
    // ShowSubView hides every tab but the one it opens, and popping a tab shows the one below.
    for (const auto& tab : SubViews())
        if (tab && tab->sceneObject().activeSelf()) return tab.get();
    return nullptr;
}

bool InspectionMainView::IsSearchTab(const SubView* tab) const {
    return tab && (tab == searchView.get() || tab == cargoView.get());
}

void InspectionMainView::OpenTab(SubView* tab) {
    if (!tab || !HasSubViewStack()) return;
    SubView* shown = ShownTab();
    if (shown == tab) return;  // opening it again would start its search a second time
    if (IsSearchTab(shown) && SubViewStackSize() > 1) {
        // The search tabs share one searcher and one camera: the open one ends before another tab opens.
        CloseView(false);
        shown = ShownTab();
        if (shown == tab) return;
    }
    if (shown) {
        // The tab below stays on the stack, closed, and opens again when the one above is popped.
        shown->Close();
        closedBelow = shown;
    }
    ShowSubView(tab);
}

void InspectionMainView::CloseView(bool closeAllSubViews) {
    if (closeAllSubViews || SubViewStackSize() <= 1) {
        BaseView::CloseView(closeAllSubViews);
        return;
    }
    BaseView::CloseView(false);  // pops the top tab
    SubView* shown = ShownTab();
    if (shown && shown == closedBelow.get()) {
        closedBelow = nullptr;
        shown->Open();
    }
}

// --- Decision ---------------------------------------------------------------------------------

void InspectionMainView::ShowChoosingPanel() {
    if (choosingSubview) choosingSubview->SetActive(true);
    if (!controller) return;
    if (prisonStateText) prisonStateText->SetText(controller->PrisonStateText());
    if (arrestButton) arrestButton->SetInteractable(controller->CanArrest());
}

void InspectionMainView::CloseChoosingPanel() {
    if (choosingSubview) choosingSubview->SetActive(false);
}

void InspectionMainView::Finish_LetIn() {
    if (sfx) Play(sfx->npcLetIn);
    FinishInspection(InspectionDecision::LetIn);
}

void InspectionMainView::Finish_TurnBack() {
    if (sfx) Play(sfx->npcTurnBack);
    FinishInspection(InspectionDecision::TurnBack);
}

void InspectionMainView::Finish_Arrest() {
    if (!controller || !controller->CanArrest()) {
        engine::Log::Warning("INSPECTION: an arrest needs found contraband and room in the prison");
        return;
    }
    if (sfx) Play(sfx->npcArrest);
    FinishInspection(InspectionDecision::Arrest);
}

void InspectionMainView::FinishInspection(InspectionDecision playerDecision) {
    if (controller) controller->FinishInspection(playerDecision);
}

void InspectionMainView::Play(const SFXLibrary::Clip& clip) const { AudioSystem::PlayClip(clip); }

// --- IDecisionScreen ------------------------------------------------------------------------

void InspectionMainView::DeactivateSearcher() {
    if (ContrabandSearcher* search = Searcher()) search->sceneObject().SetActive(false);
}

void InspectionMainView::ShowResult(const std::shared_ptr<InspectionResult>& result) {
    if (!resultViewPrefab.IsValid()) return;
    engine::SceneObject& view = engine::Instantiate(resultViewPrefab);
    if (initResultView) initResultView(view, result);
}

void InspectionMainView::SetDefaultCamera() { CameraController::SetDefaultCamera(); }
