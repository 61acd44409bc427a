/*
 * Lets a test describe quests and careers, start a manager on them and watch what it reports.
 * AddQuest and AddCareer collect the content, Start hands it to a new QuestsManager and runs one
 * frame, and from then on the test raises game events. Results appear in the saved quest records,
 * in the finished quests collected in raised, and in the inherited toasts and analytics. Content
 * should therefore be added before Start.
 */
#pragma once
// A quest list and careers built in the test, the progression fixture's recorded toasts and
// analytics, and a quest manager in a scene of its own.
#include <memory>
#include <string>
#include <vector>

#include "game/Quests/QuestsManager.h"
#include "engine/Core/Time.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "game/Progression/ProgressionFixture.h"

class QuestsFixture : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        levels = std::make_shared<PlayerLevelData>(LevelTable());
        finished = Events::QuestFinished.Subscribe([this](const std::shared_ptr<QuestData>& q) { raised.push_back(q); });
    }
    void TearDown() override {
        // Teardown runs opposite to setup: the subscription, whose callback writes into this
        // fixture, goes first, then the scene, and the analytics last.
        finished.Reset();
        engine::World::Clear();
        ProgressionTest::TearDown();
    }

    std::shared_ptr<Quest> AddQuest(int id, QuestType type, int target, bool daily = false,
                                    ContrabandType contraband = ContrabandType::None) {
        auto quest = std::make_shared<Quest>();
        quest->id = id;
        quest->name = "Quest" + std::to_string(id);
        quest->type = type;
        quest->targetValue = target;
        quest->canBeDailyQuest = daily;
        quest->contrabandParam = contraband;
        // Rewards differ by quest, 100 for id 1 and 200 for id 2, so a mix-up would show.
        quest->reward = 100 * id;
        quest->description = "quest_any5";
        list->elements.emplace_back(quest);
        quests.push_back(quest);  // the list's links do not own their targets
        return quest;
    }
    // The parameter hides the member of the same name, so a career gets exactly the quests passed
    // in, in that order.
    void AddCareer(const std::string& name, const std::vector<std::shared_ptr<Quest>>& quests) {
        auto career = std::make_shared<CareerQuests>();
        career->name = name;
        for (const auto& quest : quests) career->quests.emplace_back(quest);
        careers.push_back(career);
    }
    // Builds a record without saving it; the test places it in Records itself.
    static std::shared_ptr<QuestData> Record(int id, int progress = 0, bool career = false) {
        auto record = std::make_shared<QuestData>();
        record->id = id;
        record->progress = progress;
        record->isCareerQuest = career;
        return record;
    }
    static std::vector<std::shared_ptr<QuestData>>& Records() { return GameState::saveData().questData; }

    // The manager in a fresh scene; its first frame is the start step.
    QuestsManager& Start(bool newDay) {
        // Set before the first frame, because the manager's start decides by it whether to draw
        // new daily quests.
        GameState::isNewDay() = newDay;
        QuestsManager* made = nullptr;
        {
            // The fields are filled inside this scope, before Frame runs the pending start that
            // reads them.
            engine::World::BuildScope build;
            made = &engine::SceneObject::Create("QuestsManager").AddComponent<QuestsManager>();
            made->questsList = list;
            made->levelsData = levels;
            for (const auto& career : careers) made->careerQuests.push_back(career);
        }
        Frame();
        manager = made;
        return *made;
    }
    static void Frame() {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::World::RunPendingStarts();
        engine::World::RunUpdate();
    }
    // Compares the whole event string, including a suffix such as the career name in
    // "Career_Finished:First".
    int Sent(const std::string& event) const {
        int count = 0;
        for (const auto& sent : analytics->events) count += sent == event ? 1 : 0;
        return count;
    }

    std::shared_ptr<QuestsList> list = std::make_shared<QuestsList>();
    std::vector<std::shared_ptr<Quest>> quests;
    std::vector<std::shared_ptr<CareerQuests>> careers;
    std::shared_ptr<PlayerLevelData> levels;
    std::vector<std::shared_ptr<QuestData>> raised;  // Events::QuestFinished
    QuestsManager* manager = nullptr;
    engine::Subscription finished;
};
