#pragma once
// ScreeningController: one inspection from the screen's start-up to the decision. The
// inspection screen owns one and forwards its buttons to it; it needs no window, so tests drive it
// directly.
//
// Start-up is two frames: Begin builds the checklist (or resumes the saved record), then
// CompleteStart adds the contraband and the correct decision. The record enters the save only
// when it is complete, so a save in between never holds a half-built record.
#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoTypesList.h"
#include "game/Documents/NPCData.h"
#include "game/Screening/IDecisionScreen.h"
#include "game/Screening/ILeaderboardReporter.h"
#include "game/Screening/ReportChecklist.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Utility/Save/InspectionResult.h"

class ScreeningController {
public:
    // `leaderboard` may be null: the ranking score then only accumulates locally.
    ScreeningController(IDecisionScreen& screen, ILeaderboardReporter* leaderboard);

    // First frame. Adopts a complete saved record unchanged (true: resumed, nothing more to do),
    // else builds a new one's checklist. False with no record when `npc` is null.
    bool Begin(std::shared_ptr<NPCData> npc, const CargoTypesList& cargoList, RegulationsList* regulations);
    // Second frame of a new inspection: the placement names on the vehicle and in the unloaded
    // cargo. Stores the completed record in the save and reports the start; the screen then hands
    // Record() to the contraband searcher. Does nothing for a resumed record.
    void CompleteStart(const std::vector<std::string>& vehicleContrabands,
                       const std::vector<std::string>& cargoContrabands);
    bool IsReady() const;  // the record is complete and this controller has not decided it yet

    bool CanArrest() const;               // something was found and the prison has room
    std::string PrisonStateText() const;  // "cmn_prisonState" with prisoners held and capacity
    // Scores, pays, shows the result and raises Events::OnInspectionFinished; once per inspection.
    void FinishInspection(InspectionDecision playerDecision);

    const std::shared_ptr<InspectionResult>& Record() const { return record; }
    ReportChecklist& Checklist() { return checklist; }
    const ReportChecklist& Checklist() const { return checklist; }

private:
    void Pay();
    void TakePrisoner();
    void AddRankingScore();
    void NotifyFullStorage();

    IDecisionScreen& screen;
    ILeaderboardReporter* leaderboard;
    std::shared_ptr<NPCData> npc;
    std::shared_ptr<InspectionResult> record;
    ReportChecklist checklist;
    bool decided = false;
};
