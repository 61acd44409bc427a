/*
 * Leads one inspection through Begin, CompleteStart and FinishInspection, with one record shared
 * between this controller, the checklist rows and the save. A complete saved record is adopted as
 * it stands; otherwise a new one is built and enters the save once its contraband and correct
 * decision are filled in. The player's decision then scores the record, pays, stores a prisoner
 * after an arrest, and informs the screen and the event's handlers in a fixed order.
 */
#include "game/Screening/ScreeningController.h"

#include <utility>

#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Screening/ScreeningRecordBuilder.h"
#include "game/Screening/ScreeningScoring.h"
#include "game/Localization/LanguageController.h"
#include "game/ProgressionHooks.h"
#include "game/analytics/EventAnalytics.h"
#include "engine/Core/Log.h"

ScreeningController::ScreeningController(IDecisionScreen& screen, ILeaderboardReporter* leaderboard)
    : screen(screen), leaderboard(leaderboard) {}

bool ScreeningController::Begin(std::shared_ptr<NPCData> traveller, const CargoTypesList& cargoList,
                                 RegulationsList* regulations) {
    npc = std::move(traveller);
    // The state of an earlier inspection is dropped before the null check, so after a failed Begin
    // IsReady is false and FinishInspection refuses.
    record = nullptr;
    decided = false;
    checklist = ReportChecklist();
    if (!npc) {
        engine::Log::Error("INSPECTION: no traveller at the inspection point");
        return false;
    }

    auto& saved = GameState::saveData().inspectionResult;
    if (saved && ScreeningRecordBuilder::IsComplete(*saved)) {
        // Resume exactly as interrupted: marks, found pieces and decision stay, no start event.
        record = saved;
        checklist.Init(*record);
        return true;
    }
    if (saved) {
        // Only a save written before records were stored complete can hold a half-built one.
        if (saved->isInit) engine::Log::Warning("INSPECTION: the saved inspection was never completed; starting it again");
        // saved refers to the field in the save, so this removes the old record there; a save made
        // before CompleteStart then holds no record.
        saved = nullptr;
    }

    record = ScreeningRecordBuilder::BuildChecklist(*npc, cargoList, regulations);
    checklist.Init(*record);
    return false;
}

void ScreeningController::CompleteStart(const std::vector<std::string>& vehicleContrabands,
                                         const std::vector<std::string>& cargoContrabands) {
    // Completing a resumed record again would clear the pieces the player has already found.
    if (!record || !npc || ScreeningRecordBuilder::IsComplete(*record)) return;
    ScreeningRecordBuilder::Complete(*record, *npc, vehicleContrabands, cargoContrabands);
    GameState::saveData().inspectionResult = record;
    EventAnalytics::InspectionStarter();
}

bool ScreeningController::IsReady() const {
    return record && ScreeningRecordBuilder::IsComplete(*record) && !decided;
}

bool ScreeningController::CanArrest() const {
    return record && !record->foundContraband.empty() && GameState::PrisonSpaceLeft() > 0;
}

std::string ScreeningController::PrisonStateText() const {
    return LanguageController::GetStringFormat("cmn_prisonState", static_cast<int>(GameState::saveData().prisonStorage.size()),
                                               GameState::PrisonCapacity());
}

void ScreeningController::FinishInspection(InspectionDecision playerDecision) {
    if (!record || !ScreeningRecordBuilder::IsComplete(*record) || decided) {
        // Scoring an unfinished record, or this inspection a second time, would pay for nothing or pay twice.
        engine::Log::Warning("INSPECTION: no inspection waits for a decision");
        return;
    }
    // Set before any call to the screen or the event, so a handler that calls back into
    // FinishInspection is turned away.
    decided = true;
    // The handlers of the finish event clear the save's reference; keep ours until the end.
    const std::shared_ptr<InspectionResult> result = record;

    screen.CloseChoosingPanel();
    GameState::saveData().finishedInspectionsCount += 1;
    // The marks have to be counted before the reward is calculated, because the score and the
    // payout both read these totals.
    checklist.FillComparisonResult(*result);
    result->playerDecision = playerDecision;
    const auto [reward, score] = ScreeningScoring::CalculateReward(*result);
    // Pay takes the experience and AddRankingScore the ranking points from rewardData, so it must
    // be stored before either runs.
    result->rewardData = reward;
    EventAnalytics::InspectionFinished(score);
    Pay();
    // Only the player's choice matters here: a wrong arrest takes up a place as well.
    if (playerDecision == InspectionDecision::Arrest) TakePrisoner();
    screen.DeactivateSearcher();
    AddRankingScore();
    screen.ShowResult(result);
    screen.SetDefaultCamera();
    // Runs after TakePrisoner, so the prison message takes a new inmate into account.
    NotifyFullStorage();
    Events::OnInspectionFinished(result);
}

void ScreeningController::Pay() {
    // The amounts go into the record first, so the result screen can show the same figures that
    // are credited here.
    ScreeningScoring::CalculatePayout(*record, ScreeningScoring::RewardMultiplier());
    GameState::AddMoney(record->moneyReward);
    GameState::AddExp(record->expReward);
}

void ScreeningController::TakePrisoner() {
    const auto& prison = GameState::saveData().prisonStorage;
    // With no room the prison stays unchanged, but the arrest is still scored and paid.
    if (static_cast<int>(prison.size()) >= GameState::PrisonCapacity() || GameState::PrisonSpaceLeft() <= 0) return;
    StorageSlot inmate;
    inmate.occupation = SlotOccupation::Inmate;
    GameState::saveData().prisonStorage.push_back(inmate);
}

void ScreeningController::AddRankingScore() {
    SaveData& save = GameState::saveData();
    // The local total grows whether or not the service is signed in. Since the whole total is
    // reported, a later report also covers points earned while signed out.
    save.rankingScore += record->rewardData.rankingScore;
    if (leaderboard && leaderboard->IsSignedIn())
        leaderboard->ReportScore(static_cast<int64_t>(save.rankingScore), GameConfig::Instance().leaderboardID);
}

void ScreeningController::NotifyFullStorage() {
    // Checked after each accepted decision, not only after an arrest, so the message comes again
    // while the prison stays full.
    if (GameState::PrisonSpaceLeft() <= 0) ProgressionHooks::ShowMessage(LanguageController::GetString("notif_prisonFull"), false);
    if (static_cast<int>(GameState::saveData().contrabandStorage.size()) >= GameState::StorageCapacity())
        ProgressionHooks::ShowMessage(LanguageController::GetString("notif_warehouseFull"), false);
}
