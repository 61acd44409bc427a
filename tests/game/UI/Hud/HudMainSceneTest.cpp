// The main scene's wiring around the HUD: the save loaded first, the HUD alone on the view
// stack, the queue fed by the generator, toasts reachable from the progression rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/ProgressionHooks.h"
#include "game/Cheats/DeveloperTools.h"
#include "game/Scenes/MainScene.h"
#include "game/UI/BaseView.h"
#include "game/UI/Notifications/InGameNotifications.h"
#include "game/VehicleQueueControler.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "engine/UI/Text.h"
#include "game/UI/Hud/HudFixture.h"
#include "support/WithoutTutorial.h"

namespace {

class HudMainScene : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        folder = std::filesystem::temp_directory_path() /
                 ("hud-main-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Application::SetContentPath(CHECKPOINT_SOURCE_DIR "/content");
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
        testsupport::StartWithoutTutorial();
        engine::SceneManager::RegisterScene("Main", [] {
            BuildMainScene();
            AddDeveloperTools();
        });
        engine::SceneManager::LoadScene("Main");
        engine::Frame::Run(backend);  // the scene switches in at the end of this frame
        engine::Frame::Run(backend);
    }
    void TearDown() override {
        LanguageController::Shutdown();
        engine::Clock::UseSystemClock();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    OneSecondBackend backend;
};

TEST_F(HudMainScene, StartsAFirstGameAfterTheTutorialWithTheHudUnderThePromotion) {
    // Every start after the tutorial shows one cross-promotion panel over the HUD.
    ASSERT_EQ(GameState::activeViews().size(), 2u);
    EXPECT_EQ(GameState::activeViews()[0]->sceneObject().name(), "CheckpointHUD");
    EXPECT_EQ(BaseView::Top()->sceneObject().name(), "InHouseAdPanel(Clone)");
    EXPECT_EQ(GameState::saveData().money, 10000);
    EXPECT_EQ(GameState::saveData().buildings.size(), 7u);
    EXPECT_TRUE(GameState::tutorialFinished());  // the tutorial skipped at the start
}

TEST_F(HudMainScene, TheQueueGetsTheGeneratorWithItsVehicles) {
    auto* queue = engine::World::FindObjectOfType<VehicleQueueControler>();
    ASSERT_TRUE(queue);
    ASSERT_TRUE(queue->npcGenerator);
    EXPECT_FALSE(queue->npcGenerator->vehicles.empty());
    EXPECT_FALSE(queue->vehicles.empty());
    for (const auto& info : queue->npcGenerator->vehicles)
        EXPECT_TRUE(queue->GetVehicleWithName(info.name)) << info.name;
}

TEST_F(HudMainScene, ProgressionMessagesReachTheToastPanel) {
    InGameNotifications* toasts = InGameNotifications::Instance();
    ASSERT_TRUE(toasts);
    EXPECT_EQ(toasts->sceneObject().parent(), nullptr);  // never under a view
    ProgressionHooks::ShowMessage("Upgrade finished", true);
    ASSERT_TRUE(toasts->panel && toasts->panel->text);
    EXPECT_EQ(toasts->panel->text->text(), "Upgrade finished");
}

}  // namespace
