/*
 * Builds the quest board from saved state when the view starts, then keeps its timer running.
 * Awake creates the two panel pools that the Fill methods in Start depend on. FillQuests hands
 * each QuestPanel a pointer to this view, and the panel reports back through QuestRewardTaken once
 * it has paid. Rewards change the saved records directly, and the labels and indicators are then
 * updated in place without rebuilding the rows.
 */
#include "game/UI/Quests/DailysView.h"

#include <algorithm>

#include "game/Audio/AudioSystem.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Utility/TimeUtility.h"
#include "game/UI/Controls/RowStack.h"
#include "engine/UI/RectTransform.h"

namespace {

constexpr int64_t TicksPerDay = 86'400LL * TimeUtility::TicksPerSecond;

// Ignores an unset reference and skips SetActive when the object is already in the wanted state.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

engine::UI::RectTransform* Rect(engine::SceneObject& object) { return object.GetComponent<engine::UI::RectTransform>(); }

}  // namespace

// Integer division drops the part of the day already gone: halfway through day 2 gives (2 + 1)
// days. A time exactly at midnight gives the following midnight, so the result is later than now.
int64_t DailysView::NextMidnight(int64_t now) { return (now / TicksPerDay + 1) * TicksPerDay; }

void DailysView::Awake() {
    BaseView::Awake();
    smugglerPanels.emplace(smugglerPanel);
    questsPanelPool.emplace(questPanel);
}

void DailysView::Start() {
    FillSmugglers();
    FillQuests();
    if (rewardText) rewardText->SetText(std::to_string(GameConfig::Instance().dailyQuestReward));
    // Must be set before UpdateTimer, which measures the time left against it.
    tommorow = NextMidnight(TimeUtility::Now());
    UpdateTimer();
}

void DailysView::Update() { UpdateTimer(); }

void DailysView::FillSmugglers() {
    const auto& smugglers = GameState::saveData().smugglers;
    smugglerPanels->Reset();
    for (size_t i = 0; i < smugglers.size() && smugglersHolder; ++i) {
        SmugglerPanel* panel = smugglerPanels->Next(smugglersHolder.get(), true);
        if (!panel) break;
        // Poster i sits i steps from the first: the third one is at twice panelOffset.
        if (auto* rect = Rect(panel->sceneObject())) rect->anchoredPosition = panelOffset * static_cast<float>(i);
        panel->Init(smugglers[i]);
    }
    smugglerPanels->DeactivateRest();
    // The first poster on top, the others fanned out behind it.
    for (int i = smugglerPanels->Count() - 1; i >= 0; --i)
        if (SmugglerPanel* panel = (*smugglerPanels)[i]) panel->sceneObject().SetAsLastSibling();
    // Matches the stacking just done, which leaves poster 0 on top.
    visibleSmugglerIdx = 0;
    Show(noSmugglersLabel, smugglers.empty());
}

void DailysView::FillQuests() {
    questsPanelPool->Reset();
    int careerRows = 0, dailyRows = 0;
    bool allDailiesFinished = true;
    for (const auto& record : GameState::saveData().questData) {
        if (!record) continue;
        auto& holder = record->isCareerQuest ? careerQuestsHolder : dailyQuestsHolder;
        // One pool serves both lists, so each list counts its own rows to place panels from its
        // own top.
        int& row = record->isCareerQuest ? careerRows : dailyRows;
        // Counted before the holder check, so an unfinished daily still blocks the reward when it
        // has no place to be shown.
        if (!record->isCareerQuest) allDailiesFinished = allDailiesFinished && record->isFinished;
        if (!holder) continue;
        QuestPanel* panel = questsPanelPool->Next(holder.get(), true);
        if (!panel) break;
        RowStack::Place(panel->sceneObject(), row++);
        panel->Init(record, this);
    }
    questsPanelPool->DeactivateRest();
    if (careerQuestsHolder) RowStack::Fit(*careerQuestsHolder, careerRows);
    if (dailyQuestsHolder) RowStack::Fit(*dailyQuestsHolder, dailyRows);
    Show(careersOverLabel, careerRows == 0);

    Show(careerIndicator, RewardWaiting(true));
    Show(dailyIndicator, RewardWaiting(false));
    const bool collected = GameState::saveData().dailyRewardCollected;
    // The three conditions exclude each other, so one state shows at a time: with every daily
    // finished and nothing collected, it is the button.
    Show(dailyInProgressLabel, !allDailiesFinished);
    Show(dailyCollectedLabel, allDailiesFinished && collected);
    Show(dailyCollectButton, allDailiesFinished && !collected);
}

// True while a finished quest of the given kind still has its reward to collect; null records are
// skipped.
bool DailysView::RewardWaiting(bool career) {
    const auto& records = GameState::saveData().questData;
    return std::any_of(records.begin(), records.end(), [career](const std::shared_ptr<QuestData>& r) {
        return r && r->isCareerQuest == career && r->isFinished && !r->rewardCollected;
    });
}

void DailysView::UpdateTimer() {
    // Runs every frame, so a hidden timer skips the formatting.
    if (!timerText || !timerText->sceneObject().activeInHierarchy()) return;
    const int64_t left = tommorow - TimeUtility::Now();
    timerText->SetText(LanguageController::GetStringFormat("daily_timer", TimeUtility::FormatTimeWithLetters(left)));
}

void DailysView::SwitchSmugglers() {
    const int shown = smugglerPanels ? smugglerPanels->Count() : 0;
    // Also keeps the modulo below from dividing by zero.
    if (shown == 0) return;
    // Wraps around: with three posters the index goes 0, 1, 2, 0.
    visibleSmugglerIdx = (visibleSmugglerIdx + 1) % shown;
    if (SmugglerPanel* panel = (*smugglerPanels)[visibleSmugglerIdx]) panel->sceneObject().SetAsLastSibling();
}

void DailysView::CollectDailyReward() {
    if (GameState::saveData().dailyRewardCollected) return;  // a second press pays nothing
    GameState::AddPremiumMoney(GameConfig::Instance().dailyQuestReward);
    GameState::saveData().dailyRewardCollected = true;
    if (sfx) AudioSystem::PlayClip(sfx->rewardCollect);
    // The same state FillQuests would choose for finished and collected dailies.
    Show(dailyInProgressLabel, false);
    Show(dailyCollectButton, false);
    Show(dailyCollectedLabel, true);
}

// QuestPanel sets rewardCollected before calling this, so the paid quest no longer counts and the
// indicator goes out with the last waiting reward of its kind.
void DailysView::QuestRewardTaken(const QuestData& takenQuest) {
    Show(takenQuest.isCareerQuest ? careerIndicator : dailyIndicator, RewardWaiting(takenQuest.isCareerQuest));
}
