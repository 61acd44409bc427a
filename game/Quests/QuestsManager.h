#pragma once
// QuestsManager: keeps the saved quest records (the current career's and the day's) and counts
// the game events into them. One in the main scene.
//
// First frame: the next career is started when every reward of the current one was collected,
// and on a new game day the dailies are drawn anew. A quest finishes once, when its progress
// first reaches the target (sound, toast, Events::QuestFinished); it goes on counting after.
// After the last career the careers are over: no career records, and no further advance.
#include <memory>
#include <vector>

#include "game/Audio/SFXLibrary.h"
#include "game/Buildings/Building.h"
#include "game/Contraband/ContrabandType.h"
#include "game/Equipment/Item.h"
#include "game/PlayerLevelData.h"
#include "game/Quests/CareerQuests.h"
#include "game/Quests/QuestData.h"
#include "game/Quests/QuestsList.h"
#include "game/Utility/Save/InspectionResult.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

class Contraband;

class QuestsManager : public engine::Component {
public:
    std::shared_ptr<const QuestsList> questsList;
    std::vector<std::shared_ptr<const CareerQuests>> careerQuests;  // in the order they are played
    std::shared_ptr<const SFXLibrary> sfx;
    std::shared_ptr<const PlayerLevelData> levelsData;

    // Career steps
    void CheckNextCareer();     // starts the next career once every career reward is collected
    void KeepCareerIndexInRange();  // -1 (before the first) .. the number of careers (all played)
    bool RestartLostCareer();       // the current career's records afresh when none were loaded
    void StartCurrentCareer();  // appends the records of careerQuests[currentCareerIndex]
    void InitData(const Quest& quest, QuestData& data);  // level-type quests start at the present value
    bool CareersOver() const;   // the last career was finished (or there is none)

    void DrawDailyQuests();  // drops the day's records and draws GameConfig::dailyQuestsCount new ones

    // Progress
    void SetProgress(QuestData& data, int newProgress);  // finishes the quest on the crossing
    void AddProgress(QuestData& data, int increse) { SetProgress(data, data.progress + increse); }

    // Event handlers
    void OnInspectionFinished(const InspectionResult& result);
    void OnHiddenContrabandRevealed(const Contraband& contraband);
    void OnHiddenContrabandRemoved(const Contraband& contraband);
    void OnBuildingUpgraded(const Building& building);
    void OnToolUpgraded(const Item& item);
    void OnCargoOpenned();
    void OnLevelUp(int level);
    void PrissonerSold(int count);
    void ContrabandSold(const std::vector<ContrabandType>& soldContrabandTypes);
    void QuestRewardReceived(const std::shared_ptr<QuestData>& questData);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    template <class Rule>
    void ForEachRecord(Rule rule);  // rule(quest, record) for every record, in list order
    void DropUnknownRecords();
    int PlayerLevel() const;

    std::vector<engine::Subscription> subscriptions;
};
