// The cheat commands in the main scene as a development run builds it.
// The cheats have a command named TEST, so gtest must not take that name.
#define GTEST_DONT_DEFINE_TEST 1
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/Cheats/Cheats.h"
#include "game/Cheats/CheatsNPCList.h"
#include "game/Cheats/DevConsole/DevConsole.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Cheats/DeveloperTools.h"
#include "game/Scenes/MainScene.h"
#include "game/UI/Hud/VehiclesQueueView.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/World.h"
#include "engine/UI/Button.h"
#include "support/FixedStepBackend.h"
#include "support/WithoutTutorial.h"

namespace {

class CheatsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        folder = std::filesystem::temp_directory_path() /
                 ("cheats-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Application::SetContentPath(CHECKPOINT_SOURCE_DIR "/content");
        engine::Application::SetDevelopmentBuild(true);
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 12, 26}, 10));
        testsupport::StartWithoutTutorial();
        engine::SceneManager::RegisterScene("Main", [] {
            BuildMainScene();
            AddDeveloperTools();
        });
        engine::SceneManager::LoadScene("Main");
        Frames(2);
        cheats = engine::World::FindObjectOfType<Cheats>();
        ASSERT_NE(cheats, nullptr);
        ASSERT_TRUE(DevConsole::instance());
    }
    void TearDown() override {
        LanguageController::Shutdown();
        engine::Clock::UseSystemClock();
        std::filesystem::remove_all(folder);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Frame::Run(backend);
    }
    static const std::string& LastLine() { return DevConsole::instance()->Logs().back(); }
    static void Inspect(std::shared_ptr<NPCData> npc) {
        auto entry = std::make_shared<QueueEntry>();
        entry->isInit = true;
        entry->npcData = std::move(npc);
        GameState::saveData().inspectedNpc = entry;
    }

    std::filesystem::path folder;
    FixedStepBackend backend{1.0f / 60.0f};
    Cheats* cheats = nullptr;
};

TEST_F(CheatsTest, MoneyAndPremiumFallWithoutAFloorButExperienceAndEnergyOnlyGrow) {
    GameState::saveData().money = 100;
    cheats->AddMoney(-500);
    EXPECT_EQ(GameState::saveData().money, -400);
    GameState::saveData().premiumMoney = 3;
    cheats->AddPremium(-5);
    EXPECT_EQ(GameState::saveData().premiumMoney, -2);

    int experience = GameState::saveData().experience;
    cheats->AddExp(-10);
    EXPECT_EQ(GameState::saveData().experience, experience);
    EXPECT_EQ(LastLine(), "[ERROR] AddExp: the amount must be 0 or more");
    cheats->AddExp(10);
    EXPECT_GT(GameState::saveData().experience, experience);
    float energy = GameState::saveData().energy;
    cheats->AddEnergy(-1);
    EXPECT_EQ(GameState::saveData().energy, energy);
}

TEST_F(CheatsTest, SetRegulationTakesAnIndexInTheListAndStartsAFullDay) {
    const RegulationsList& list = *cheats->regulations;
    ASSERT_GE(list.Count(), 2);
    cheats->SetRegulation(1);
    EXPECT_EQ(GameState::saveData().currentRegulationId, list[1]->id);
    EXPECT_EQ(GameState::saveData().lastRegulationChange, TimeUtility::Now());

    for (int bad : {-1, list.Count()}) {
        cheats->SetRegulation(bad);
        EXPECT_EQ(GameState::saveData().currentRegulationId, list[1]->id) << bad;
        EXPECT_EQ(LastLine(), "[ERROR] SetRegulation: no regulation at index " + std::to_string(bad));
    }
}

TEST_F(CheatsTest, AddNpcToQueueTakesAVehicleIndexOrMinusOneForAny) {
    size_t before = GameState::saveData().npcQueue.size();
    int raised = 0;
    auto counting = Events::OnQueueStateChanged.Subscribe([&] { ++raised; });
    cheats->AddNpcToQueue(-1);
    cheats->AddNpcToQueue(0);
    ASSERT_EQ(GameState::saveData().npcQueue.size(), before + 2);
    EXPECT_TRUE(GameState::saveData().npcQueue.back()->isInit);
    EXPECT_EQ(raised, 2);

    cheats->AddNpcToQueue(99);
    cheats->AddNpcToQueue(-2);
    EXPECT_EQ(GameState::saveData().npcQueue.size(), before + 2);
    EXPECT_EQ(LastLine(), "[ERROR] AddNpcToQueue: no vehicle at index -2");
}

TEST_F(CheatsTest, RecordedTravellersAreKeyedByNameOrCountAndListed) {
    cheats->RecordNPC("nobody");  // no inspection runs: nothing is recorded
    EXPECT_TRUE(cheats->cheatNPC->npcs.empty());
    size_t lines = DevConsole::instance()->Logs().size();
    cheats->ListRecordedNPC();
    EXPECT_EQ(DevConsole::instance()->Logs().size(), lines);

    auto npc = std::make_shared<NPCData>();
    Inspect(npc);
    cheats->RecordNPC("smuggler");
    cheats->RecordNPC("smuggler");
    cheats->RecordNPC("");
    ASSERT_EQ(cheats->cheatNPC->npcs.size(), 3u);
    EXPECT_EQ(cheats->cheatNPC->npcs[2].key, "2");
    EXPECT_EQ(cheats->cheatNPC->npcs[0].data, npc);  // shared, not copied
    cheats->ListRecordedNPC();
    EXPECT_EQ(LastLine(), "2");
}

TEST_F(CheatsTest, RestoreBringsTheTravellerToTheInspectionPointButNotDuringOne) {
    cheats->AddNpcToQueue(0);
    auto npc = std::make_shared<NPCData>(*GameState::saveData().npcQueue.back()->npcData);
    cheats->cheatNPC->npcs.push_back({"case", npc});

    Inspect(std::make_shared<NPCData>());
    auto running = GameState::saveData().inspectedNpc;
    cheats->RestoreNPC("case");
    EXPECT_EQ(GameState::saveData().inspectedNpc, running);
    EXPECT_EQ(LastLine(), "[ERROR] RestoreNPC: finish the running inspection first");

    GameState::saveData().inspectedNpc = nullptr;
    size_t daily = static_cast<size_t>(GameState::saveData().dailySpawnedCount);
    cheats->RestoreNPC("case");
    ASSERT_TRUE(GameState::saveData().inspectedNpc);
    EXPECT_EQ(GameState::saveData().inspectedNpc->npcData, npc);
    EXPECT_EQ(static_cast<size_t>(GameState::saveData().dailySpawnedCount), daily);
    auto* screen = engine::World::FindObjectOfType<VehiclesQueueView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->startInspectionBtn->sceneObject().activeSelf());
    EXPECT_FALSE(screen->openGateBtn->sceneObject().activeSelf());
}

TEST_F(CheatsTest, ResetQueueLetsTheTimerSpawnAgainToday) {
    GameState::saveData().dailySpawnedCount = GameState::QueueDailyLimit();
    int raised = 0;
    auto counting = Events::OnQueueStateChanged.Subscribe([&] { ++raised; });
    cheats->ResetQueue();
    EXPECT_EQ(GameState::saveData().dailySpawnedCount, 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(CheatsTest, TestWritesItsArgumentsToBothLogs) {
    std::string seen;
    auto logged = engine::Log::OnMessage().Subscribe([&](engine::LogType, const std::string& text) { seen = text; });
    cheats->TEST(1, 2, 3);
    EXPECT_EQ(seen, "1, 2, 3");
    EXPECT_EQ(LastLine(), "1, 2, 3");
}

}  // namespace
