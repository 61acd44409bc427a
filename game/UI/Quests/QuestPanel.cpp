/*
 * Binds one saved quest record to its definition and shows its state. Init looks the definition up
 * by id and fills the widgets; RefreshButton derives the state from progress and the collected
 * flag. CollectReward pays, changes the shared record, and then tells the owning view and the
 * event's listeners.
 */
#include "game/UI/Quests/QuestPanel.h"

#include "game/Audio/AudioSystem.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Quests/DailysView.h"
#include "game/UI/Quests/QuestIcons.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void QuestPanel::Init(std::shared_ptr<QuestData> data, DailysView* owner) {
    questData = std::move(data);
    view = owner;
    quest = questsList && questData ? questsList->Get(questData->id) : nullptr;
    // Leaves the widgets as they were; RefreshButton and CollectReward check the same pointers.
    if (!quest || !questData) return;  // outside the data model: the manager drops such records
    const int target = quest->targetValue;
    if (icon) icon->sprite = QuestIcons::Get(quest->icon);
    if (description) description->SetText(LanguageController::GetString(quest->description));
    if (progressText) progressText->SetText(std::to_string(questData->progress) + "/" + std::to_string(target));
    // A target below 1 is refused by the content check; never divide by it.
    if (progressSlider)
        progressSlider->fillAmount = target > 0 ? static_cast<float>(questData->progress) / static_cast<float>(target) : 1.0f;
    if (rewardText) rewardText->SetText(std::to_string(quest->reward));
    RefreshButton();
}

void QuestPanel::RefreshButton() {
    // Everything is hidden first, so a reused panel cannot show two states at once.
    Show(inProgressButton, false);
    Show(collectedLabel, false);
    Show(collectButton, false);
    if (!quest || !questData) return;
    // With a target of 10, progress 9 is still in progress; at 10 the button appears and stays
    // until the reward is collected.
    if (questData->progress < quest->targetValue) Show(inProgressButton, true);
    else if (questData->rewardCollected) Show(collectedLabel, true);
    else Show(collectButton, true);
}

void QuestPanel::CollectReward() {
    // The same threshold as RefreshButton, so payment matches the state in which the collect
    // button is shown.
    if (!quest || !questData || questData->rewardCollected || questData->progress < quest->targetValue) return;
    GameState::AddMoney(quest->reward);
    // Must be set before the calls below: RefreshButton, the view's indicator and the event's
    // listeners all work from this record.
    questData->rewardCollected = true;
    if (sfx) AudioSystem::PlayClip(sfx->rewardCollect);
    RefreshButton();
    if (view) view->QuestRewardTaken(*questData);
    Events::QuestRewardReceived.Raise(questData);
}
