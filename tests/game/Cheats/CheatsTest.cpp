// The cheat commands in the main scene as a development run builds it.
// The cheats have a command named TEST, so gtest must not take that name.
#define GTEST_DONT_DEFINE_TEST 1
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/Cheats/Cheats.h"
#include "game/Cheats/CheatsNPCList.h"
#include "game/Cheats/DevConsole/DevConsole.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Cheats/DeveloperTools.h"
#include "game/Scenes/MainScene.h"
#include "game/UI/BaseView.h"
#include "game/UI/Hud/VehiclesQueueView.h"
#include "game/UI/Inspection/InspectionMainView.h"
#include "game/Vehicles/VehicleObject.h"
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

TEST_F(CheatsTest, AmountsMayBeNegativeAndOnlyExperienceStopsAtZero) {
    GameState::saveData().money = 100;
    cheats->AddMoney(-500);
    EXPECT_EQ(GameState::saveData().money, -400);
    GameState::saveData().premiumMoney = 3;
    cheats->AddPremium(-5);
    EXPECT_EQ(GameState::saveData().premiumMoney, -2);

    GameState::saveData().experience = 30;
    std::vector<std::pair<int, int>> changes;
    auto heard = Events::ExpChanged.Subscribe([&](int before, int after) { changes.emplace_back(before, after); });
    cheats->AddExp(-10);
    EXPECT_EQ(GameState::saveData().experience, 20);
    cheats->AddExp(-50);  // the first level starts at 0
    EXPECT_EQ(GameState::saveData().experience, 0);
    cheats->AddExp(10);
    EXPECT_GT(GameState::saveData().experience, 0);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1], std::make_pair(20, 0));

    GameState::saveData().energy = 5;
    cheats->AddEnergy(-8);  // energy has no lower bound
    EXPECT_FLOAT_EQ(GameState::saveData().energy, 5 - 8 * GameState::bonusMultipliers().energyMultiplier);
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

TEST_F(CheatsTest, RestoreBringsTheTravellerToTheInspectionPointAndReplacesARunningInspection) {
    cheats->AddNpcToQueue(0);
    auto npc = std::make_shared<NPCData>(*GameState::saveData().npcQueue.back()->npcData);
    cheats->cheatNPC->npcs.push_back({"case", npc});

    size_t daily = static_cast<size_t>(GameState::saveData().dailySpawnedCount);
    int checked = GameState::saveData().dailyCheckedCount;
    cheats->RestoreNPC("case");
    ASSERT_TRUE(GameState::saveData().inspectedNpc);
    EXPECT_EQ(GameState::saveData().inspectedNpc->npcData, npc);
    EXPECT_EQ(static_cast<size_t>(GameState::saveData().dailySpawnedCount), daily);
    auto* screen = engine::World::FindObjectOfType<VehiclesQueueView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->startInspectionBtn->sceneObject().activeSelf());
    EXPECT_FALSE(screen->openGateBtn->sceneObject().activeSelf());

    // A running inspection with its screen open: the screen closes, its vehicle goes, and the
    // restored traveller takes the inspection point without a check being counted.
    Frames(600);
    while (BaseView::Top() && BaseView::Top() != screen) BaseView::Top()->CloseView(true);  // the promotion panel
    Frames(1);
    screen->StartInspection();
    Frames(3);
    ASSERT_NE(engine::World::FindObjectOfType<InspectionMainView>(), nullptr);
    EXPECT_FALSE(screen->sceneObject().activeSelf());  // hidden under the inspection
    const auto running = GameState::saveData().inspectedNpc;
    engine::Ref<VehicleObject> oldVehicle = running->vehicleInstance;
    ASSERT_TRUE(oldVehicle);
    cheats->RestoreNPC("case");
    Frames(1);
    EXPECT_EQ(engine::World::FindObjectOfType<InspectionMainView>(), nullptr);
    EXPECT_EQ(BaseView::Top(), screen);
    EXPECT_TRUE(screen->sceneObject().activeSelf());
    EXPECT_FALSE(oldVehicle);
    ASSERT_TRUE(GameState::saveData().inspectedNpc);
    EXPECT_NE(GameState::saveData().inspectedNpc, running);
    EXPECT_EQ(GameState::saveData().inspectedNpc->npcData, npc);
    EXPECT_TRUE(GameState::saveData().inspectedNpc->vehicleInstance);
    EXPECT_EQ(GameState::saveData().dailyCheckedCount, checked);
    EXPECT_TRUE(screen->startInspectionBtn->sceneObject().activeSelf());
    Frames(600);
    screen->StartInspection();  // the restored traveller can be inspected
    Frames(3);
    EXPECT_NE(engine::World::FindObjectOfType<InspectionMainView>(), nullptr);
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
