#include "game/Quests/QuestsManager.h"

#include <algorithm>

#include "game/Audio/AudioSystem.h"
#include "game/Contraband/Contraband.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/ProgressionHooks.h"
#include "game/Utility/Utility.h"
#include "game/analytics/EventAnalytics.h"
#include "engine/Core/Log.h"

namespace {

// Returns a reference, so edits made through it land directly in the save.
std::vector<std::shared_ptr<QuestData>>& Records() { return GameState::saveData().questData; }

// Removes one kind of record and leaves the other: true clears the career, false the dailies.
void RemoveRecords(bool career) {
    auto& records = Records();
    std::erase_if(records, [career](const std::shared_ptr<QuestData>& r) { return r && r->isCareerQuest == career; });
}

// The contraband quests count every type when their parameter is None.
bool CountsType(const Quest& quest, ContrabandType type) {
    return quest.contrabandParam == ContrabandType::None || quest.contrabandParam == type;
}

// The contraband is tested when the event arrives, so it must still report itself as hidden at
// that moment.
bool CountsHidden(const Quest& quest, const Contraband& contraband) {
    return contraband.IsHidden() && CountsType(quest, contraband.type);
}

}  // namespace

// --- Frame hooks ------------------------------------------------------------------------------

void QuestsManager::Awake() {
    subscriptions.push_back(Events::HiddenContrabandRevealed.Subscribe([this](Contraband* c) {
        if (c) OnHiddenContrabandRevealed(*c);
    }));
    subscriptions.push_back(Events::HiddenContrabandRemoved.Subscribe([this](Contraband* c) {
        if (c) OnHiddenContrabandRemoved(*c);
    }));
    subscriptions.push_back(Events::CargoOpenned.Subscribe([this] { OnCargoOpenned(); }));
    subscriptions.push_back(Events::OnInspectionFinished.Subscribe([this](const std::shared_ptr<InspectionResult>& r) {
        if (r) OnInspectionFinished(*r);
    }));
    subscriptions.push_back(Events::BuildingLeveledUp.Subscribe([this](const std::shared_ptr<Building>& b) {
        if (b) OnBuildingUpgraded(*b);
    }));
    subscriptions.push_back(Events::ItemUpgraded.Subscribe([this](const std::shared_ptr<Item>& i) {
        if (i) OnToolUpgraded(*i);
    }));
    subscriptions.push_back(Events::OnLevelUp.Subscribe([this](int level) { OnLevelUp(level); }));
    subscriptions.push_back(Events::ContrabandSold.Subscribe(
        [this](const std::vector<ContrabandType>& types) { ContrabandSold(types); }));
    subscriptions.push_back(Events::PrissonerSold.Subscribe([this](int count) { PrissonerSold(count); }));
    subscriptions.push_back(Events::QuestRewardReceived.Subscribe(
        [this](const std::shared_ptr<QuestData>& data) { QuestRewardReceived(data); }));
}

void QuestsManager::Start() {
    DropUnknownRecords();
    KeepCareerIndexInRange();
    if (!RestartLostCareer()) CheckNextCareer();
    if (GameState::isNewDay()) DrawDailyQuests();
}

// The handlers capture this, so their subscriptions must not outlive the component.
void QuestsManager::OnDestroy() { subscriptions.clear(); }

// --- Careers ----------------------------------------------------------------------------------

bool QuestsManager::CareersOver() const {
    return GameState::saveData().currentCareerIndex >= static_cast<int>(careerQuests.size());
}

void QuestsManager::CheckNextCareer() {
    const auto& records = Records();
    const auto career = std::count_if(records.begin(), records.end(), [](const auto& r) { return r && r->isCareerQuest; });
    const auto collected = std::count_if(records.begin(), records.end(),
                                         [](const auto& r) { return r && r->isCareerQuest && r->rewardCollected; });
    // Moving on needs every career record collected. Two zero counts are equal as well, which is
    // how a save without career records gets its first career.
    if (career != collected || careerQuests.empty() || CareersOver()) return;

    // Old records go before new ones are added, or both careers would be counted together next
    // time.
    RemoveRecords(true);
    int& index = GameState::saveData().currentCareerIndex;
    // An index of -1 means no career was played yet, so there is nothing to report as finished.
    if (index >= 0 && careerQuests[static_cast<size_t>(index)])
        EventAnalytics::CareerFinished(careerQuests[static_cast<size_t>(index)]->name);
    // Any negative index leads to career 0, while 0 leads to 1.
    index = std::max(index, -1) + 1;
    if (!CareersOver()) StartCurrentCareer();
}

void QuestsManager::KeepCareerIndexInRange() {
    int& index = GameState::saveData().currentCareerIndex;
    const int last = static_cast<int>(careerQuests.size());  // past the last career: all played
    if (index >= -1 && index <= last) return;
    engine::Log::Warning("QUESTS: the saved career index " + std::to_string(index) + " is outside -1.." +
                         std::to_string(last) + "; set to " + std::to_string(std::clamp(index, -1, last)));
    index = std::clamp(index, -1, last);
}

bool QuestsManager::RestartLostCareer() {
    const int index = GameState::saveData().currentCareerIndex;
    if (index < 0 || index >= static_cast<int>(careerQuests.size()) || !careerQuests[static_cast<size_t>(index)])
        return false;
    const auto& records = Records();
    if (std::any_of(records.begin(), records.end(), [](const auto& r) { return r && r->isCareerQuest; })) return false;
    // A career with quests never leaves zero records behind: they were lost with the save's
    // quest list, and that is no reason to pass the career over.
    const auto& quests = careerQuests[static_cast<size_t>(index)]->quests;
    const bool playable = std::any_of(quests.begin(), quests.end(), [this](const auto& link) {
        auto quest = link.Lock();
        return quest && questsList && questsList->Get(quest->id);
    });
    if (!playable) return false;
    engine::Log::Warning("QUESTS: the saved game holds no records of career " + std::to_string(index) +
                         "; its quests start afresh");
    StartCurrentCareer();
    return true;
}

void QuestsManager::StartCurrentCareer() {
    const int index = GameState::saveData().currentCareerIndex;
    if (index < 0 || index >= static_cast<int>(careerQuests.size()) || !careerQuests[static_cast<size_t>(index)]) return;
    for (const auto& link : careerQuests[static_cast<size_t>(index)]->quests) {
        auto quest = link.Lock();
        if (!quest) continue;
        auto record = std::make_shared<QuestData>();
        record->isCareerQuest = true;
        record->id = quest->id;
        // The record is not in the saved list yet, so a quest that finishes here hands its event a
        // copy.
        InitData(*quest, *record);
        Records().push_back(record);
    }
}

// Level and upgrade quests measure a state, so they start from what the player already has. A
// player at level 3 gets progress 3, and a listed quest with target 3 finishes at once. Other
// types start at 0.
void QuestsManager::InitData(const Quest& quest, QuestData& data) {
    switch (quest.type) {
        case QuestType::LevelUp: SetProgress(data, PlayerLevel()); break;
        case QuestType::UpgradeTool:
            if (quest.toolParam)
                if (auto item = GameState::GetItem(quest.toolParam->type)) SetProgress(data, item->level + 1);
            break;
        case QuestType::UpgradeBuilding:
            if (auto building = GameState::GetBuilding(quest.buildingParam.get()))
                SetProgress(data, building->currentLevel + 1);
            break;
        default: break;
    }
}

// --- Dailies ----------------------------------------------------------------------------------

void QuestsManager::DrawDailyQuests() {
    // Yesterday's dailies go whether or not they were finished; career records stay.
    RemoveRecords(false);
    GameState::saveData().dailyRewardCollected = false;  // each day's set pays its own reward
    if (!questsList) return;
    const int wanted = GameConfig::Instance().dailyQuestsCount;
    const std::vector<int> order = Utility::GetRandomIndices(questsList->Count());  // a copy: the list is shared
    int added = 0;
    for (int index : order) {
        auto quest = (*questsList)[index];
        // Walking a shuffled order gives a random set without picking an index twice. If fewer
        // quests qualify than wanted, the set is simply shorter.
        if (!quest || !quest->canBeDailyQuest) continue;
        auto record = std::make_shared<QuestData>();
        record->id = quest->id;
        Records().push_back(record);
        if (++added == wanted) break;
    }
}

void QuestsManager::DropUnknownRecords() {
    std::erase_if(Records(), [this](const std::shared_ptr<QuestData>& record) {
        // Empty entries are dropped without a warning, as they have no id to report.
        if (!record) return true;
        if (questsList && questsList->Get(record->id)) return false;
        engine::Log::Warning("QUESTS: the saved quest " + std::to_string(record->id) +
                             " is not in the quest list; its record is dropped");
        return true;
    });
}

// --- Progress ---------------------------------------------------------------------------------

void QuestsManager::SetProgress(QuestData& data, int newProgress) {
    auto quest = questsList ? questsList->Get(data.id) : nullptr;
    // Without a definition there is no target to compare with, so the number is only stored.
    if (!quest) {
        data.progress = newProgress;
        return;
    }
    const int target = quest->targetValue;
    // Has to be read before progress is overwritten, or the crossing could not be detected.
    const bool wasReached = data.progress >= target;
    data.progress = newProgress;
    if (wasReached || newProgress < target) return;

    // Set ahead of the event and the daily check below, so both already see this quest as
    // finished.
    data.isFinished = true;
    if (sfx) AudioSystem::PlayClip(sfx->missionFinished);
    ProgressionHooks::ShowMessage(LanguageController::GetString("daily_finished"), false);
    // The handlers are handed the saved record itself, where there is one.
    std::shared_ptr<QuestData> shared;
    // Matched by address rather than id, since a career and a daily record could refer to the same
    // quest.
    for (const auto& record : Records())
        if (record.get() == &data) shared = record;
    Events::QuestFinished.Raise(shared ? shared : std::make_shared<QuestData>(data));

    const auto& records = Records();
    // Career records and empty entries do not hold back the daily result.
    if (std::all_of(records.begin(), records.end(),
                    [](const auto& r) { return !r || r->isCareerQuest || r->isFinished; }))
        EventAnalytics::AllDailyQuestsFinished();
}

// An empty level table gives index -1 and so level 0, the same as a missing table.
int QuestsManager::PlayerLevel() const { return levelsData ? levelsData->GetPlayerLevelIndex() + 1 : 0; }

// Calls the rule for each record whose quest is in the list; records without a quest are passed
// over.
template <class Rule>
void QuestsManager::ForEachRecord(Rule rule) {
    // Copying the shared pointers also keeps each record alive for the whole loop, even if a
    // handler removes it from the save. Records added meanwhile are not visited.
    const auto records = Records();  // a finishing handler may touch the list
    for (const auto& record : records) {
        if (!record) continue;
        auto quest = questsList ? questsList->Get(record->id) : nullptr;
        if (quest) rule(*quest, *record);
    }
}

// --- Event handlers ---------------------------------------------------------------------------

void QuestsManager::OnInspectionFinished(const InspectionResult& result) {
    const auto tier = result.rewardData.tier;
    const auto decision = result.playerDecision;
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        bool counts = false;
        // Each record is judged by its own quest type, so one inspection can advance several. A
        // perfect one that ends in an arrest counts for PerfectInspections, GoodInspections,
        // AnyInspection and ArrestDriver.
        switch (quest.type) {
            case QuestType::PerfectInspections: counts = tier == InspectionRewardTier::Perfect; break;
            case QuestType::GoodInspections:
                counts = tier == InspectionRewardTier::Good || tier == InspectionRewardTier::Perfect;
                break;
            case QuestType::AnyInspection: counts = true; break;
            case QuestType::ArrestDriver: counts = decision == InspectionDecision::Arrest; break;
            case QuestType::TurnBackDriver: counts = decision == InspectionDecision::TurnBack; break;
            case QuestType::LetInDriver: counts = decision == InspectionDecision::LetIn; break;
            default: break;
        }
        if (counts) AddProgress(record, 1);
    });
}

void QuestsManager::OnHiddenContrabandRevealed(const Contraband& contraband) {
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        if (quest.type == QuestType::FindHiddenContraband && CountsHidden(quest, contraband)) AddProgress(record, 1);
    });
}

void QuestsManager::OnHiddenContrabandRemoved(const Contraband& contraband) {
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        if (quest.type == QuestType::RemoveHiddenContraband && CountsHidden(quest, contraband)) AddProgress(record, 1);
    });
}

void QuestsManager::OnBuildingUpgraded(const Building& building) {
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        // Sets the level reached instead of adding a step, so hearing of the same level twice does
        // not count double. The null test keeps a quest without a building from matching one
        // without a definition.
        if (quest.type == QuestType::UpgradeBuilding && quest.buildingParam && building.definition == quest.buildingParam)
            SetProgress(record, building.currentLevel + 1);
    });
}

void QuestsManager::OnToolUpgraded(const Item& item) {
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        // Same rule as for buildings, with progress one above the stored level.
        if (quest.type == QuestType::UpgradeTool && quest.toolParam && item.definition == quest.toolParam)
            SetProgress(record, item.level + 1);
    });
}

void QuestsManager::OnCargoOpenned() {
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        if (quest.type == QuestType::OpenCargo) AddProgress(record, 1);
    });
}

void QuestsManager::OnLevelUp(int /*level*/) {
    // The level is worked out from the saved experience, which must be up to date before the event
    // is raised.
    const int level = PlayerLevel();  // the reward index the event carries is not the level
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        if (quest.type == QuestType::LevelUp) SetProgress(record, level);
    });
}

void QuestsManager::PrissonerSold(int count) {
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        // One sale can cover several prisoners: a count of 3 adds 3.
        if (quest.type == QuestType::SendPrisoners) AddProgress(record, count);
    });
}

void QuestsManager::ContrabandSold(const std::vector<ContrabandType>& soldContrabandTypes) {
    ForEachRecord([&](const Quest& quest, QuestData& record) {
        if (quest.type != QuestType::SellContraband) return;
        // Each sold entry counts on its own, duplicates included. Two matching entries and one of
        // another type add 2, or 3 when the quest accepts every type.
        for (ContrabandType type : soldContrabandTypes)
            if (CountsType(quest, type)) AddProgress(record, 1);
    });
}

// The career check recounts the saved records, so rewardCollected must be set before this event is
// raised. Collecting a daily reward runs the same check, which changes nothing while career
// rewards are outstanding.
void QuestsManager::QuestRewardReceived(const std::shared_ptr<QuestData>& /*questData*/) { CheckNextCareer(); }
