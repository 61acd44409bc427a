#pragma once
// DailysView: the quest board. Shows the day's wanted posters, the current career's quests and
// the daily quests as saved when it opens, pays quest rewards (money) and the reward for
// finishing every daily quest (premium), and counts down to the next UTC midnight, when the
// game day changes.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/Audio/SFXLibrary.h"
#include "game/Quests/QuestData.h"
#include "game/UI/BaseView.h"
#include "game/UI/Quests/QuestPanel.h"
#include "game/UI/Quests/SmugglerPanel.h"
#include "game/Utility/PrefabsPool.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Text.h"
#include <glm/vec2.hpp>

class DailysView : public BaseView {
public:
    std::shared_ptr<const SFXLibrary> sfx;
    glm::vec2 panelOffset{0, 0};  // the step between two posters
    engine::Ref<engine::SceneObject> smugglersHolder;
    engine::Template smugglerPanel;
    int visibleSmugglerIdx = 0;
    engine::Template questPanel;
    engine::Ref<engine::SceneObject> careerQuestsHolder;
    engine::Ref<engine::SceneObject> dailyQuestsHolder;
    engine::Ref<engine::SceneObject> careerIndicator;
    engine::Ref<engine::SceneObject> dailyIndicator;
    engine::Ref<engine::UI::Text> timerText;
    engine::Ref<engine::UI::Text> rewardText;
    engine::Ref<engine::SceneObject> dailyInProgressLabel;
    engine::Ref<engine::SceneObject> dailyCollectButton;
    engine::Ref<engine::SceneObject> dailyCollectedLabel;
    engine::Ref<engine::SceneObject> noSmugglersLabel;  // shown when the day has no wanted smuggler
    engine::Ref<engine::SceneObject> careersOverLabel;  // shown when there is no career record
    int64_t tommorow = 0;  // ticks of the next UTC midnight, taken at opening

    void SwitchSmugglers();
    void CollectDailyReward();
    void QuestRewardTaken(const QuestData& takenQuest);
    void UpdateTimer();

    static int64_t NextMidnight(int64_t now);  // the first UTC midnight after now
    const PrefabsPool<QuestPanel>* QuestPanels() const { return questsPanelPool ? &*questsPanelPool : nullptr; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FillSmugglers();
    void FillQuests();
    static bool RewardWaiting(bool career);

    std::optional<PrefabsPool<SmugglerPanel>> smugglerPanels;
    std::optional<PrefabsPool<QuestPanel>> questsPanelPool;
};
