#pragma once
// The queue's small checkpoint scene with a tutorial on top: a script written in the test, the
// real tutorial interface, analytics recorded and the save written to a folder of the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/Localization/LanguageController.h"
#include "game/Queue/QueueSceneFixture.h"
#include "game/UI/Tutorial/TutorialTemplate.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialsList.h"
#include "game/Utility/Save/SaveUtility.h"
#include "game/analytics/EventAnalytics.h"
#include "game/analytics/RecordingAnalyticsService.h"
#include "engine/Input/Pressable.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/World.h"

// The helpers below build on this one: it sets the type and the text and leaves the other fields
// at their defaults.
inline TutorialStep Step(TutorialStepType type, std::string str = "") {
    TutorialStep step;
    step.type = type;
    step.strValue = std::move(str);
    return step;
}
inline TutorialStep Panel(std::string key) { return Step(TutorialStepType::ShowPanel, std::move(key)); }
inline TutorialStep Push(std::string name) { return Step(TutorialStepType::PushButton, std::move(name)); }
inline TutorialStep Find(std::string name) { return Step(TutorialStepType::FindContraband, std::move(name)); }
// Placed last, it holds the tutorial at a known point: without it, finishing the step before would
// end the sequence and perhaps the whole tutorial.
inline TutorialStep Idle() { return Step(TutorialStepType::None); }
inline TutorialStep AddCar(int index) {
    TutorialStep step = Step(TutorialStepType::AddCar);
    step.npcIndex = index;
    return step;
}
inline TutorialStep WaitForCar(RoadSegment segment) {
    TutorialStep step = Step(TutorialStepType::WaitForCar);
    step.carEndSegment = segment;
    return step;
}

class TutorialScene : public QueueScene {
protected:
    void SetUp() override {
        QueueScene::SetUp();
        // A fixed size keeps computed positions, such as the middle at 960 and 540, the same on
        // each machine.
        engine::Screen::SetSize(1920, 1080);
        folder = std::filesystem::temp_directory_path() /
                 ("tutorial-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Has to be set before a manager starts, since the first sequence start already writes a
        // save.
        engine::Application::SetPersistentDataPath(folder.string());
        ASSERT_TRUE(LanguageController::Init(CHECKPOINT_SOURCE_DIR "/content/localization", "en"));
        EventAnalytics::Init(analytics, AnalyticsSettings{});
    }
    void TearDown() override {
        // Undoes this class's own setup first and leaves the base scene for last, the reverse of
        // SetUp.
        EventAnalytics::Shutdown();
        LanguageController::Shutdown();
        std::filesystem::remove_all(folder);
        QueueScene::TearDown();
    }

    // The script, one list of steps per sequence.
    void Script(std::initializer_list<std::vector<TutorialStep>> sequences) {
        script = std::make_shared<TutorialsList>();
        for (const auto& steps : sequences) {
            auto sequence = std::make_shared<TutorialSequence>();
            // kept is not emptied by a further call, so the numbers run on: after a script of two
            // sequences the next one begins with "Sequence2".
            sequence->name = "Sequence" + std::to_string(kept.size());
            sequence->steps = steps;
            kept.push_back(sequence);
            script->sequences.emplace_back(sequence);
        }
    }
    // The manager as the main scene makes it, woken at once; Start runs on the next frame.
    TutorialManager& Make(std::vector<NPCData> travellers = {}) {
        engine::World::BuildScope build;
        manager = &TutorialTemplate::Build(script, std::move(travellers), queue);
        return *manager;
    }
    TutorialManager& Started(std::vector<NPCData> travellers = {}) {
        Make(std::move(travellers));
        Frames(1);
        return *manager;
    }
    static int SavedIndex() {
        // -1 stands for no save as well as for one that cannot be read, which keeps both apart
        // from 0, the index of the first sequence.
        if (!SaveUtility::SaveFileExists("save.dat")) return -1;
        auto saved = SaveUtility::GetSavedData<SaveData>("save.dat");
        return saved.ok ? saved.data.tutorialSequenceIndex : -1;
    }
    // As the automation's click: the active object of that name, pressed when it takes presses.
    static bool Press(const std::string& name) {
        // A missing object, one that takes no presses and one that refuses them at the moment all
        // give false, so a caller has to check the result.
        engine::SceneObject* object = engine::World::FindObject(name);
        auto* pressable = object ? object->GetComponent<engine::Pressable>() : nullptr;
        if (!pressable || !pressable->CanPress()) return false;
        pressable->Press();
        return true;
    }
    // Asks for activity in the hierarchy, so a panel under an inactive parent counts as hidden. It
    // needs a living manager.
    bool PanelShown() const { return manager->infoPanel && manager->infoPanel->activeInHierarchy(); }

    std::filesystem::path folder;
    std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<TutorialsList> script;
    std::vector<std::shared_ptr<TutorialSequence>> kept;  // the list links them weakly
    // Not owned, and null until Make. A finished tutorial destroys its manager, so this must not
    // be used once the frame after the end has run.
    TutorialManager* manager = nullptr;
};
