// During a contraband step the tutorial's layer lies over the search: gestures that began on it
// reach the searcher through the tutorial, the others by the searcher's own subscription, and
// each exactly once.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameState/GameState.h"
#include "game/Search/SearchScene.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialsList.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/World.h"

namespace {

using Visibility = Contraband::Visibility;

class TutorialSearch : public SearchScene {
protected:
    void SetUp() override {
        SearchScene::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("tutorial-search-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        SearchScene::TearDown();
    }

    // A manager on a step that looks for `name`, without any interface of its own.
    TutorialManager& Tutorial(const std::string& name) {
        sequence = std::make_shared<TutorialSequence>();
        TutorialStep find;
        find.type = TutorialStepType::FindContraband;
        find.strValue = name;
        sequence->steps = {find, TutorialStep{}};
        auto script = std::make_shared<TutorialsList>();
        script->sequences.emplace_back(sequence);
        TutorialManager* manager = nullptr;
        {
            engine::World::BuildScope build;
            manager = &engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
            manager->sequences = script;
        }
        engine::World::RunPendingStarts();
        list = script;
        return *manager;
    }
    // The fill of one frame of beam, by a drag that began on the interface or off it.
    float OneFrameOfBeam(Contraband& stash, bool startedOverUI) const {
        const float before = stash.data->foundPercent;
        engine::Time::BeginFrame(Frame60);
        Send(InputEventType::Drag, ScreenPointOf(stash.transform().position()), true, startedOverUI);
        return stash.data->foundPercent - before;
    }

    std::filesystem::path folder;
    std::shared_ptr<TutorialSequence> sequence;
    std::shared_ptr<TutorialsList> list;
};

TEST_F(TutorialSearch, EachDragFillsTheMeterOnceWhereverItBegan) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    searcher->Begin(Placements({&stash}));
    searcher->ToggleFlashlight();
    ASSERT_EQ(GameState::searcher().get(), searcher);

    // Without a tutorial only a drag that began off the interface aims the beam.
    EXPECT_NEAR(OneFrameOfBeam(stash, false), Frame60, 1e-6f);
    EXPECT_EQ(OneFrameOfBeam(stash, true), 0.0f);

    TutorialManager& manager = Tutorial("Stash");
    EXPECT_NEAR(OneFrameOfBeam(stash, false), Frame60, 1e-6f);  // not twice as fast
    EXPECT_NEAR(OneFrameOfBeam(stash, true), Frame60, 1e-6f);   // through the tutorial's layer
    EXPECT_EQ(manager.currentStepIndex, 0);
}

TEST_F(TutorialSearch, ATapOnTheLayerFindsTheVisiblePieceAndEndsTheStep) {
    Contraband& bottle = AddPlacement("Boot_Alcohol", Visibility::Visible);
    searcher->Begin(Placements({&bottle}));
    TutorialManager& manager = Tutorial("Boot_Alcohol");
    TapOn(bottle, true, true);
    EXPECT_EQ(inspection->foundContraband, std::vector<std::string>{"Boot_Alcohol"});
    EXPECT_EQ(manager.currentStepIndex, 1);
}

TEST_F(TutorialSearch, OutsideASearchNothingIsHandedOn) {
    Contraband& bottle = AddPlacement("Boot_Alcohol", Visibility::Visible);
    TutorialManager& manager = Tutorial("Boot_Alcohol");  // the searcher has not begun
    TapOn(bottle, true, true);
    EXPECT_TRUE(inspection->foundContraband.empty());
    EXPECT_EQ(manager.currentStepIndex, 0);
}

}  // namespace
