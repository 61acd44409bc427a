#pragma once
// InspectionMainView: the inspection screen. It runs one inspection through ScreeningController
// (start-up over two frames, or the resume of a saved one), hosts the documents, vehicle search
// and cargo search tabs, the checklist with the energy bar, and the decision panel whose three
// buttons end the inspection.
//
// Tabs: the documents tab is the screen's first tab. Opening another tab closes the shown one
// first (an open vehicle or cargo search above the first tab is popped), so at most one search
// runs at a time; a closed tab below opens again when the tab above it is popped. Asking for
// the tab already shown does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Audio/SFXLibrary.h"
#include "game/Cargo/CargoTypesList.h"
#include "game/ContrabandSearcher.h"
#include "game/Screening/IDecisionScreen.h"
#include "game/Screening/CurrentTraveller.h"
#include "game/Screening/ScreeningController.h"
#include "game/Regulations/RegulationsList.h"
#include "game/UI/BaseView.h"
#include "game/UI/Documents/DocumentsView.h"
#include "game/Social/GamesServiceLeaderboard.h"
#include "game/UI/Inspection/ReportPanel.h"
#include "game/UI/SubView.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

class InspectionMainView : public BaseView, public IDecisionScreen {
public:
    using NameList = std::function<std::vector<std::string>()>;

    // --- Scene data ---------------------------------------------------------------------------
    std::shared_ptr<const CargoTypesList> cargoList;
    std::shared_ptr<RegulationsList> regulations;
    std::shared_ptr<const SFXLibrary> sfx;
    engine::Ref<SubView> searchView;
    engine::Ref<SubView> cargoView;
    engine::Ref<DocumentsView> documentsView;
    // The contraband search of the vehicle and cargo tabs; unset, the one the game state registered.
    engine::Ref<ContrabandSearcher> searcher;
    engine::Template journalView;
    engine::Ref<engine::SceneObject> choosingSubview;
    engine::Ref<engine::UI::Button> arrestButton;
    engine::Ref<engine::UI::Text> prisonStateText;
    engine::Template resultViewPrefab;
    // Fills a fresh copy of resultViewPrefab from the decided record (the result screen's Init).
    std::function<void(engine::SceneObject& view, const std::shared_ptr<InspectionResult>& result)> initResultView;
    engine::Ref<ReportPanel> reportPanel;
    engine::Ref<engine::UI::Button> cargoButton;
    // The object names of the contraband placements on the vehicle and in the unloaded cargo;
    // unset, the inspected vehicle's active placements and the cargo place's.
    NameList vehicleContrabands;
    NameList cargoContrabands;
    // Where the ranking score goes; the games service unless a test replaces it.
    ILeaderboardReporter* leaderboard = &gamesService;

    // --- Tabs ---------------------------------------------------------------------------------
    void ShowCarView();
    void ShowCargoView();  // only for a traveller with cargo
    void ShowDocuments();
    void ShowJournalView();
    SubView* ShownTab() const;  // the visible tab; null when none
    void CloseView(bool closeAllSubViews) override;  // the back button pops a tab, then closes

    // --- Decision -----------------------------------------------------------------------------
    void ShowChoosingPanel();
    void CloseChoosingPanel() override;
    void Finish_LetIn();
    void Finish_TurnBack();
    void Finish_Arrest();  // refused unless something was found and the prison has room
    void FinishInspection(InspectionDecision playerDecision);

    const std::shared_ptr<InspectionResult>& Record() const;
    const CurrentTraveller& Traveller() const { return traveller; }  // read from the save when the screen wakes
    ScreeningController& Controller() { return *controller; }
    bool IsStarted() const { return startStep == StartStep::Done; }

    // --- IDecisionScreen --------------------------------------------------------------------
    void DeactivateSearcher() override;
    void ShowResult(const std::shared_ptr<InspectionResult>& result) override;
    void SetDefaultCamera() override;

protected:
    void Awake() override;  // reads the traveller and hands it to the tabs
    void Start() override;   // first start-up frame
    void Update() override;  // second start-up frame

private:
    enum class StartStep { First, Second, Done };

    void OpenTab(SubView* tab);
    bool IsSearchTab(const SubView* tab) const;
    void HandRecordToSearcher();
    ContrabandSearcher* Searcher() const;
    void Play(const SFXLibrary::Clip& clip) const;

    GamesServiceLeaderboard gamesService;
    CurrentTraveller traveller;
    std::optional<ScreeningController> controller;
    StartStep startStep = StartStep::First;
    int64_t startFrame = 0;
    engine::Ref<SubView> closedBelow;  // a tab closed in place under the shown one
};
