#include "game/SerializationController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <sys/resource.h>
#include <csignal>

#include "game/GameState/GameAssets.h"
#include "game/GameState/GameConfig.h"
#include "engine/Resources/Resources.h"
#include "game/Social/LocalGamesService.h"
#include "game/Utility/Save/SaveUtility.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/World.h"
#include "game/Progression/ProgressionFixture.h"

namespace fs = std::filesystem;

namespace {

// A scene component that reads the game state at its creation, as several do.
class ReadsMoneyAtCreation : public engine::Component {
public:
    // Stays -1 if Awake never ran, which no expected balance can be mistaken for.
    int seen = -1;

protected:
    void Awake() override { seen = GameState::saveData().money; }
};

// Writes past the limit fail with EFBIG instead of ending the process; RLIM_INFINITY lifts it.
void FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

class SerializationTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        logSubscription = engine::Log::OnMessage().Subscribe(
            [this](engine::LogType type, const std::string& line) { log.emplace_back(type, line); });
        GameConfig& config = GameConfig::Instance();
        config.maxEnergy = 100;
        config.spawnIntervals = {30.0f, 60.0f};
        config.energyTickDuration = 60.0f;
        config.energyRestorePerMinute = 6.0f;  // 0.1 per second

        canteen = MakeBuildingDefinition(1, "bld_canteen_name", BuildingBonusType::EnergyRecharge, 3);
        canteen->name = "Canteen";
        for (auto& level : canteen->levels) level.bonusValue = 0.0f;  // energy at the configured rate
        road = MakeBuildingDefinition(2, "bld_road_name", BuildingBonusType::DailyQueueLimit, 4);
        road->name = "Road";
        buildings->elements = {engine::AssetRef<BuildingDefinition>(canteen), engine::AssetRef<BuildingDefinition>(road)};
        knife = MakeItemDefinition(1, "Knife", ItemType::Knife, 3);
        axe = MakeItemDefinition(2, "Axe", ItemType::Axe, 4);
        items->elements = {engine::AssetRef<ItemDefinition>(knife), engine::AssetRef<ItemDefinition>(axe)};
        contrabands->elements = {ContrabandDefinition{ContrabandType::Cash, "c", "", 500},
                                 ContrabandDefinition{ContrabandType::Drugs, "d", "", 900}};
        catalog->bonusMultipliers.queueSpeedMultiplier = 0.5f;
        levels->levelData = {LevelData{100, 0, 0, ""}, LevelData{300, 0, 0, ""}, LevelData{600, 0, 0, ""}};
    }

    void TearDown() override {
        // The controller goes first, while the log and the lists it may still use exist.
        if (owner) engine::World::DestroyImmediate(owner);
        logSubscription.Reset();
        ProgressionTest::TearDown();
    }

    // The main scene's first component, as the scene builder makes it.
    SerializationController& StartScene() {
        if (owner) engine::World::DestroyImmediate(owner);
        GameState::Reset();
        engine::World::BuildScope build;
        owner = &engine::SceneObject::Create("SerializationController");
        auto& controller = owner->AddComponent<SerializationController>();
        controller.itemsList = items;
        controller.buildingsList = buildings;
        controller.contrabands = contrabands;
        controller.shopCatalog = catalog;
        controller.gamesService = games;
        controller.smugglers = smugglers;
        controller.npcGenerator = npcGenerator;
        controller.levelsData = levels;
        controller.playNotificationSound = [this] { events.push_back("sound"); };
        return controller;
    }
    SerializationController& Controller() { return *owner->GetComponent<SerializationController>(); }

    // One frame in engine order: starts that are still pending run before the first update. The
    // frame time given here does not move engine::Clock, so a timer comes due only when a test
    // advances the clock or sets an end time that has been reached.
    void Frame() {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::World::RunPendingStarts();
        engine::World::RunUpdate();
    }

    fs::path SavePath() const { return dataDir / "save.dat"; }
    // Returns the raw bytes, so copies can be compared exactly. A file that cannot be opened gives
    // an empty string, the same as an empty file.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Counts over everything logged since the last log.clear(), across restarts too. Tests that
    // look at one start only clear the log just before it.
    int Count(engine::LogType type, const std::string& part) const {
        int n = 0;
        for (const auto& [t, line] : log) n += (t == type && line.find(part) != std::string::npos);
        return n;
    }
    // Directory order is not defined, so tests use the first entry only after checking that there
    // is exactly one.
    std::vector<fs::path> BadCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dataDir))
            if (entry.path().filename().string().starts_with("save.dat.bad-")) found.push_back(entry.path());
        return found;
    }

    std::shared_ptr<BuildingsList> buildings = std::make_shared<BuildingsList>();
    std::shared_ptr<ItemsList> items = std::make_shared<ItemsList>();
    std::shared_ptr<ContrabandTypesList> contrabands = std::make_shared<ContrabandTypesList>();
    std::shared_ptr<ShopCatalog> catalog = std::make_shared<ShopCatalog>();
    std::shared_ptr<PlayerLevelData> levels = std::make_shared<PlayerLevelData>();
    // No definitions: every roster drawn is empty, which shows whether one was drawn.
    std::shared_ptr<SmugglersList> smugglers = std::make_shared<SmugglersList>();
    std::shared_ptr<NPCDataGenerator> npcGenerator = std::make_shared<NPCDataGenerator>();
    std::shared_ptr<LocalGamesService> games = std::make_shared<LocalGamesService>();
    std::shared_ptr<BuildingDefinition> canteen, road;
    std::shared_ptr<ItemDefinition> knife, axe;
    engine::SceneObject* owner = nullptr;
    std::vector<std::string> events;
    std::vector<std::pair<engine::LogType, std::string>> log;
    engine::Subscription logSubscription;
};

}  // namespace

// ---- First start ---------------------------------------------------------------------------

TEST_F(SerializationTest, FirstStartBuildsTheRecordFromTheConfiguration) {
    StartScene();
    const SaveData& save = GameState::saveData();
    EXPECT_EQ(save.money, 10000);
    EXPECT_EQ(save.premiumMoney, 10000);
    EXPECT_EQ(save.energy, 100.0f);
    // The very first start counts as a new day, but daysPlayed below stays 0 because no earlier
    // day has been completed.
    EXPECT_TRUE(GameState::isNewDay());
    EXPECT_EQ(GameState::bonusMultipliers().queueSpeedMultiplier, 0.5f);
    EXPECT_EQ(save.nextVehicleTimestamp, Start + 15 * Second);  // 30 s times the queue speed 0.5
    EXPECT_EQ(save.prevEnergyTickTime, Start);
    EXPECT_EQ(save.lastPlayedDate, Date::Now());
    EXPECT_EQ(save.daysPlayed, 0);

    // One record per definition, in list order and linked to it. The sizes are asserted because
    // the lines after them index into the lists.
    ASSERT_EQ(save.equipment.size(), 2u);
    EXPECT_EQ(save.equipment[0]->definition.get(), knife.get());
    EXPECT_EQ(save.equipment[1]->definition.get(), axe.get());
    EXPECT_EQ(save.equipment[1]->definitionId, 2);
    EXPECT_EQ(save.equipment[1]->level, 0);
    EXPECT_EQ(save.equipment[1]->durability, 10.0f);
    EXPECT_FALSE(save.equipment[1]->isRepairing);

    ASSERT_EQ(save.buildings.size(), 2u);
    EXPECT_EQ(save.buildings[0]->definition.get(), canteen.get());
    EXPECT_EQ(save.buildings[1]->definition.get(), road.get());
    EXPECT_EQ(save.buildings[1]->currentLevel, 0);
    EXPECT_FALSE(save.buildings[1]->isUpgrading);

    EXPECT_FALSE(fs::exists(SavePath()));  // the first write is the first save
}

// ---- Round trips ---------------------------------------------------------------------------

TEST_F(SerializationTest, SaveDuringAnInspectionKeepsTheVehicleAndItsResult) {
    StartScene();
    GameState::saveData().inspectedNpc = std::make_shared<QueueEntry>();
    // Marks the entry, so that after the load a restored vehicle can be told from a newly made
    // empty one.
    GameState::saveData().inspectedNpc->isInit = true;
    GameState::saveData().inspectionResult = std::make_shared<InspectionResult>();
    GameState::saveData().inspectionResult->isInit = true;
    GameState::saveData().buildings[1]->currentLevel = 2;
    GameState::saveData().equipment[0]->durability = 3.5f;
    // Too long for a double to hold exactly, so the last digits show whether the time stayed an
    // integer on its way through the file.
    GameState::saveData().nextVehicleTimestamp = 638'712'345'678'901'234;
    // One blank smuggler serves as a marker. The generator here has no definitions, so a newly
    // drawn roster would be empty and the size would fall to 0.
    GameState::saveData().smugglers.resize(1);
    ASSERT_TRUE(SerializationController::Save());

    StartScene();
    const SaveData& save = GameState::saveData();
    ASSERT_TRUE(save.inspectedNpc);
    EXPECT_TRUE(save.inspectedNpc->isInit);
    ASSERT_TRUE(save.inspectionResult);
    EXPECT_EQ(save.nextVehicleTimestamp, 638'712'345'678'901'234);
    EXPECT_EQ(save.buildings[1]->currentLevel, 2);
    EXPECT_EQ(save.buildings[1]->definition.get(), road.get());
    EXPECT_EQ(save.equipment[0]->durability, 3.5f);
    EXPECT_EQ(save.equipment[0]->definition.get(), knife.get());
    EXPECT_EQ(save.smugglers.size(), 1u);  // same day: no new roster
}

TEST_F(SerializationTest, SaveOutsideAnInspectionLoadsWithBothAbsent) {
    StartScene();
    ASSERT_TRUE(SerializationController::Save());
    // The key is written even when there is no vehicle. Loading it must give a null pointer and
    // not a blank entry, which would look like an inspection in progress.
    EXPECT_NE(ReadFile(SavePath()).find("\"inspectedNpc\""), std::string::npos);
    StartScene();
    EXPECT_FALSE(GameState::saveData().inspectedNpc);
    EXPECT_FALSE(GameState::saveData().inspectionResult);
}

TEST_F(SerializationTest, EveryWriteLogsTheFullPathAfterSuccess) {
    StartScene();
    ASSERT_TRUE(SerializationController::Save());
    EXPECT_EQ(Count(engine::LogType::Info, SavePath().string()), 1);
    ASSERT_TRUE(SerializationController::Save());
    EXPECT_EQ(Count(engine::LogType::Info, SavePath().string()), 2);
    // The text goes to a temporary file that is then renamed over save.dat, so nothing may be left
    // under the temporary name after a success.
    EXPECT_FALSE(fs::exists(SaveUtility::TemporaryPath("save.dat")));
}

// ---- Save hooks ----------------------------------------------------------------------------

TEST_F(SerializationTest, HooksSaveOnlyAfterTheTutorial) {
    struct Case {
        const char* hook;
        std::function<void()> raise;
    };
    std::vector<Case> cases{{"pause", [] { engine::Application::SetPaused(true); }},
                            {"resume", [] { engine::Application::SetPaused(false); }},
                            {"focus lost", [] { engine::Application::SetFocused(false); }},
                            {"focus gained", [] { engine::Application::SetFocused(true); }},
                            {"quit", [] { engine::World::SendApplicationQuit(); }}};
    for (const auto& c : cases) {
        StartScene();
        // Clears the file that the previous hook wrote, so that one found later can only come from
        // this hook.
        fs::remove(SavePath());
        GameState::tutorialFinished() = false;
        c.raise();
        EXPECT_FALSE(fs::exists(SavePath())) << c.hook;
        GameState::tutorialFinished() = true;
        // The same call is made a second time, with an unchanged value for pause and focus. The
        // case therefore also needs the hook to be raised when the state stays as it was.
        c.raise();
        EXPECT_TRUE(fs::exists(SavePath())) << c.hook;
    }
}

// ---- Broken and interrupted files ------------------------------------------------------------

TEST_F(SerializationTest, UnreadableSaveIsKeptAsideBeforeAFreshStart) {
    std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');  // no record at any depth
    for (std::string broken : {std::string("{\"money\": 12"), std::string(), std::string("[1, 2]"), tooDeep}) {
        for (const auto& old : BadCopies()) fs::remove(old);
        log.clear();
        std::ofstream(SavePath(), std::ios::binary) << broken;
        StartScene();
        EXPECT_EQ(GameState::saveData().money, 10000) << broken.substr(0, 20);  // the first-start record
        auto copies = BadCopies();
        ASSERT_EQ(copies.size(), 1u) << broken.substr(0, 20);
        EXPECT_EQ(copies[0].filename().string(), "save.dat.bad-" + std::to_string(Start));
        EXPECT_EQ(ReadFile(copies[0]), broken);
        EXPECT_FALSE(fs::exists(SavePath()));
        EXPECT_EQ(Count(engine::LogType::Error, "holds no readable record"), 1) << broken.substr(0, 20);
        toasts.clear();
        Frame();
        EXPECT_EQ(toasts, (std::vector<Toast>{{"Your saved game could not be read, so a new game starts. A copy of "
                                               "the file is kept.", false}}));

        ASSERT_TRUE(SerializationController::Save());
        EXPECT_EQ(ReadFile(copies[0]), broken);  // the next save does not touch the copy
    }
}

TEST_F(SerializationTest, SaveInterruptedBeforeTheRenameLeavesTheLastGoodFile) {
    StartScene();
    GameState::saveData().money = 111;
    ASSERT_TRUE(SerializationController::Save());

    GameState::saveData().money = 222;
    std::string text = engine::Serialize(GameState::saveData(), 2);
    // Does only the first step of a save and with half the text, as if the process ended before
    // the rename. save.dat still holds 111.
    ASSERT_TRUE(SaveUtility::WriteTemporary("save.dat", text.substr(0, text.size() / 2)));  // power lost here

    StartScene();
    EXPECT_EQ(GameState::saveData().money, 111);
    EXPECT_TRUE(BadCopies().empty());
    GameState::saveData().money = 333;
    ASSERT_TRUE(SerializationController::Save());  // a leftover temporary file is simply replaced
    StartScene();
    EXPECT_EQ(GameState::saveData().money, 333);
}

TEST_F(SerializationTest, FailedWriteIsAnErrorThatNamesTheCauseAndKeepsThePreviousFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& temporary)> block;
        const char* cause;
    };
    const Case cases[] = {
        {"the temporary file cannot be made", [](const fs::path& t) { fs::create_directories(t); }, "Is a directory"},
        // The system's file size limit stands in for a full disk: both stop the write half way.
        {"the disk is full", [](const fs::path&) { FileSizeLimit(1024); }, "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartScene();
        GameState::saveData().money = 111;
        ASSERT_TRUE(SerializationController::Save());
        std::string before = ReadFile(SavePath());
        const fs::path temporary = SaveUtility::TemporaryPath("save.dat");
        c.block(temporary);
        log.clear();
        toasts.clear();

        GameState::saveData().money = 222;
        EXPECT_FALSE(SerializationController::Save());
        FileSizeLimit(RLIM_INFINITY);
        EXPECT_EQ(ReadFile(SavePath()), before);
        EXPECT_EQ(Count(engine::LogType::Error, "could not write"), 1);
        EXPECT_EQ(Count(engine::LogType::Error, c.cause), 1);
        EXPECT_EQ(Count(engine::LogType::Info, SavePath().string()), 0);
        EXPECT_FALSE(fs::is_regular_file(temporary));  // no half file is left behind
        fs::remove_all(temporary);
        // The player is told, and the next save point tries again.
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_NE(toasts[0].text.find("Progress cannot be saved"), std::string::npos) << toasts[0].text;
        EXPECT_TRUE(SerializationController::Save());
        EXPECT_NE(ReadFile(SavePath()).find("\"money\": 222"), std::string::npos);
    }
}

TEST_F(SerializationTest, FailedSaveNoticeSaysWhyInEveryLocale) {
    struct Case {
        std::errc code;
        const char* en;
        const char* de;
    };
    const Case cases[] = {
        {std::errc::no_space_on_device, "the storage is full", "der Speicher ist voll"},
        {std::errc::file_too_large, "the storage is full", "der Speicher ist voll"},
        {std::errc::read_only_file_system, "the save folder cannot be written to", "Speicherordner"},
        {std::errc::permission_denied, "the save folder cannot be written to", "Speicherordner"},
        {std::errc::is_a_directory, "the save file cannot be written", "Spielstanddatei"},
    };
    const auto folder = std::filesystem::path(CHECKPOINT_SOURCE_DIR) / "content" / "localization";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.en);
        LanguageController::Shutdown();
        LanguageController::Init(folder, "en");
        std::string en = SerializationController::SaveFailedNotice(std::make_error_code(c.code));
        EXPECT_TRUE(en.starts_with("Progress cannot be saved: ")) << en;
        EXPECT_NE(en.find(c.en), std::string::npos) << en;
        LanguageController::Shutdown();
        LanguageController::Init(folder, "de");
        std::string de = SerializationController::SaveFailedNotice(std::make_error_code(c.code));
        EXPECT_TRUE(de.starts_with("Fortschritt kann nicht gespeichert werden: ")) << de;
        EXPECT_NE(de.find(c.de), std::string::npos) << de;
    }
    LanguageController::Shutdown();
    LanguageController::Init(folder, "en");
}

TEST_F(SerializationTest, LinksInPlaceOfTheSaveFilesAreNeverWrittenThrough) {
    StartScene();
    const fs::path outside = dataDir / "outside.txt";
    struct Case {
        const char* name;
        fs::path link;
    };
    const Case cases[] = {{"a link as the temporary file", SaveUtility::TemporaryPath("save.dat")},
                          {"a link as the save itself", SavePath()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(outside) << "keep me";
        fs::remove(c.link);
        fs::create_symlink(outside, c.link);
        log.clear();
        GameState::saveData().money = 4321;
        ASSERT_TRUE(SerializationController::Save());
        EXPECT_EQ(ReadFile(outside), "keep me");
        EXPECT_FALSE(fs::is_symlink(SavePath()));
        EXPECT_NE(ReadFile(SavePath()).find("\"money\": 4321"), std::string::npos);
        EXPECT_FALSE(fs::exists(fs::symlink_status(SaveUtility::TemporaryPath("save.dat"))));
        if (c.link == SavePath()) {
            EXPECT_EQ(Count(engine::LogType::Warning, "is a link to"), 1);
        }
    }
}

// ---- Re-linking ------------------------------------------------------------------------------

TEST_F(SerializationTest, LoadKeepsUnknownIdsAddsMissingDefinitionsAndClampsLevels) {
    StartScene();
    SaveData& save = GameState::saveData();
    // No definition has id 99, so the canteen's record loses its building, and the canteen counts
    // as missing from the save.
    save.buildings[0]->definitionId = 99;  // content removed since
    save.buildings[0]->currentLevel = 2;
    save.buildings[1]->currentLevel = 7;   // past road's last level (3)
    save.buildings[1]->isUpgrading = true;
    save.equipment[0]->level = 5;          // past knife's last level (2)
    save.equipment.pop_back();             // axe missing from the save
    ASSERT_TRUE(SerializationController::Save());
    log.clear();

    StartScene();
    // Three records result: the unknown 99, the road, and a new canteen added at the end. Saved
    // records keep their places.
    ASSERT_EQ(GameState::saveData().buildings.size(), 3u);
    EXPECT_EQ(GameState::saveData().buildings[0]->definitionId, 99);  // kept, inert
    EXPECT_FALSE(GameState::saveData().buildings[0]->definition);
    EXPECT_EQ(GameState::saveData().buildings[0]->currentLevel, 2);
    EXPECT_EQ(GameState::saveData().buildings[1]->definition.get(), road.get());
    EXPECT_EQ(GameState::saveData().buildings[1]->currentLevel, 3);
    // The road now stands at its last level, so there is nothing left to upgrade to and the flag
    // is cleared.
    EXPECT_FALSE(GameState::saveData().buildings[1]->isUpgrading);
    EXPECT_EQ(GameState::saveData().buildings[2]->definition.get(), canteen.get());
    EXPECT_EQ(GameState::saveData().buildings[2]->currentLevel, 0);
    ASSERT_EQ(GameState::saveData().equipment.size(), 2u);
    EXPECT_EQ(GameState::saveData().equipment[0]->level, 2);
    EXPECT_EQ(GameState::saveData().equipment[1]->definition.get(), axe.get());
    EXPECT_EQ(GameState::saveData().equipment[1]->durability, 10.0f);
    EXPECT_EQ(Count(engine::LogType::Warning, "has no definition"), 1);
    // One warning for the road's level 7 and one for the knife's level 5.
    EXPECT_EQ(Count(engine::LogType::Warning, "outside"), 2);
}

TEST_F(SerializationTest, BuildingsAndToolsWithoutDefinitionComeBackWhenTheContentDoes) {
    StartScene();
    // One below the road's last level, so the upgrade set next has a level to reach.
    GameState::saveData().buildings[1]->currentLevel = 2;
    GameState::saveData().buildings[1]->isUpgrading = true;
    GameState::saveData().buildings[1]->upgradeEndTimestamp = Start;  // due while the content is missing
    GameState::saveData().equipment[1]->level = 3;
    ASSERT_TRUE(SerializationController::Save());

    buildings->elements.pop_back();  // road and axe leave the content
    items->elements.pop_back();
    StartScene();
    // The end time has been reached, so a linked building would complete here. Without a
    // definition the upgrade must wait, not complete and not be dropped.
    Frame();  // inert: nothing of the road completes
    EXPECT_TRUE(GameState::saveData().buildings[1]->isUpgrading);
    // The axe's record is still in the save, but without a definition the game does not find the
    // tool.
    EXPECT_EQ(GameState::GetItem(ItemType::Axe), nullptr);
    ASSERT_TRUE(SerializationController::Save());

    buildings->elements.push_back(engine::AssetRef<BuildingDefinition>(road));
    items->elements.push_back(engine::AssetRef<ItemDefinition>(axe));
    StartScene();
    const SaveData& save = GameState::saveData();
    // Still two: the kept record is linked again by its id. A third one would mean that a new road
    // had been added beside it.
    ASSERT_EQ(save.buildings.size(), 2u);
    EXPECT_EQ(save.buildings[1]->definition.get(), road.get());
    EXPECT_EQ(save.buildings[1]->currentLevel, 2);
    ASSERT_EQ(save.equipment.size(), 2u);
    EXPECT_EQ(save.equipment[1]->definition.get(), axe.get());
    EXPECT_EQ(save.equipment[1]->level, 3);
    Frame();
    EXPECT_EQ(save.buildings[1]->currentLevel, 3);  // the upgrade completes once its building is back
}

// ---- Damaged saves -----------------------------------------------------------------------------

TEST_F(SerializationTest, DamagedSaveKeepsEveryReadablePart) {
    struct Case {
        const char* name;
        std::function<void(engine::Json&)> damage;
        std::function<void(const SaveData&)> check;
        bool copyKept = true;  // the file as it was is kept aside
        const char* changes = "";  // the one of money and experience the damage touches
    };
    // Values JSON can hold but the record cannot are written into the text as "raw:<text>".
    auto raw = [](const char* text) { return std::string("raw:") + text; };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const int64_t farFuture = 9'223'372'036'854'775'000;
    std::vector<Case> cases{
        {"money of the wrong kind", [](engine::Json& j) { j["money"] = "12"; },
         [](const SaveData& s) { EXPECT_EQ(s.money, 10000); }, true, "money"},
        {"money beyond the double range", [&](engine::Json& j) { j["money"] = raw("1e400"); },
         [](const SaveData& s) { EXPECT_EQ(s.money, 10000); }, true, "money"},
        {"money nested 100000 deep", [&](engine::Json& j) { j["money"] = raw(deep.c_str()); },
         [](const SaveData& s) { EXPECT_EQ(s.money, 10000); }, true, "money"},
        {"money absent", [](engine::Json& j) { j.erase("money"); },
         [](const SaveData& s) { EXPECT_EQ(s.money, 10000); }, false, "money"},
        {"negative money", [](engine::Json& j) { j["money"] = -5; },
         [](const SaveData& s) { EXPECT_EQ(s.money, 0); }, false, "money"},
        {"a tool level nested 100000 deep", [&](engine::Json& j) { j["equipment"][1]["level"] = raw(deep.c_str()); },
         [&](const SaveData& s) {
             EXPECT_EQ(s.equipment[1]->level, 0);
             EXPECT_EQ(s.equipment[0]->durability, 3.5f);
         }},
        {"negative experience", [](engine::Json& j) { j["experience"] = -1; },
         [](const SaveData& s) { EXPECT_EQ(s.experience, 0); }, false, "experience"},
        {"energy absent", [](engine::Json& j) { j.erase("energy"); },
         [](const SaveData& s) { EXPECT_EQ(s.energy, 100.0f); }, false},
        {"energy far above the maximum", [](engine::Json& j) { j["energy"] = 9.2e18; },
         [](const SaveData& s) { EXPECT_EQ(s.energy, 100.0f); }, false},
        {"negative energy", [](engine::Json& j) { j["energy"] = -3.0; },
         [](const SaveData& s) { EXPECT_EQ(s.energy, 0.0f); }, false},
        {"tool durability far above its level's", [](engine::Json& j) { j["equipment"][1]["durability"] = 9.2e18; },
         [](const SaveData& s) { EXPECT_EQ(s.equipment[1]->durability, 10.0f); }, false},
        {"negative tool durability", [](engine::Json& j) { j["equipment"][1]["durability"] = -1.0; },
         [](const SaveData& s) { EXPECT_EQ(s.equipment[1]->durability, 0.0f); }, false},
        {"negative next level reward", [](engine::Json& j) { j["nextLevelRewardIndex"] = -1; },
         [](const SaveData& s) { EXPECT_EQ(s.nextLevelRewardIndex, 0); }, false},
        {"next level reward past the table", [](engine::Json& j) { j["nextLevelRewardIndex"] = 99; },
         [&](const SaveData& s) { EXPECT_EQ(s.nextLevelRewardIndex, levels->MaxLevel()); }, false},
        {"negative tutorial sequence", [](engine::Json& j) { j["tutorialSequenceIndex"] = -1; },
         [](const SaveData& s) { EXPECT_EQ(s.tutorialSequenceIndex, 0); }, false},
        {"career index below -1", [](engine::Json& j) { j["currentCareerIndex"] = -7; },
         [](const SaveData& s) { EXPECT_EQ(s.currentCareerIndex, -1); }, false},
        // An unknown last day is today, whether absent or unreadable: no new day begins.
        {"last played date absent", [](engine::Json& j) { j.erase("lastPlayedDate"); },
         [](const SaveData& s) {
             EXPECT_EQ(s.lastPlayedDate, Date::Now());
             EXPECT_EQ(s.daysPlayed, 4);
             EXPECT_EQ(s.dailyCheckedCount, 2);
         }, false},
        {"last played date of the wrong kind", [](engine::Json& j) { j["lastPlayedDate"] = 20241217; },
         [](const SaveData& s) {
             EXPECT_EQ(s.lastPlayedDate, Date::Now());
             EXPECT_EQ(s.daysPlayed, 4);
             EXPECT_EQ(s.dailyCheckedCount, 2);
         }},
        {"last played day of the wrong kind", [](engine::Json& j) { j["lastPlayedDate"]["days"] = "17"; },
         [](const SaveData& s) {
             EXPECT_EQ(s.lastPlayedDate, Date::Now());
             EXPECT_EQ(s.daysPlayed, 4);
         }},
        {"last played date that is no calendar day", [](engine::Json& j) { j["lastPlayedDate"]["months"] = 13; },
         [](const SaveData& s) {
             EXPECT_EQ(s.lastPlayedDate, Date::Now());
             EXPECT_EQ(s.daysPlayed, 4);
         }, false},
        {"energy beyond the float range", [](engine::Json& j) { j["energy"] = 1e39; },
         [](const SaveData& s) { EXPECT_EQ(s.energy, 100.0f); }},
        {"energy tick near the 64-bit limit", [&](engine::Json& j) { j["prevEnergyTickTime"] = farFuture; },
         [](const SaveData& s) { EXPECT_EQ(s.prevEnergyTickTime, Start); }},
        {"negative next vehicle time", [](engine::Json& j) { j["nextVehicleTimestamp"] = -5; },
         [](const SaveData& s) { EXPECT_EQ(s.nextVehicleTimestamp, Start + 15 * Second); }},
        {"huge queue upgrade count", [](engine::Json& j) { j["queueUpgradeBoughtCount"] = 2'000'000'000; },
         [](const SaveData& s) { EXPECT_EQ(s.queueUpgradeBoughtCount, 0); }},
        {"tool with a definition that is no text", [](engine::Json& j) { j["equipment"][0]["definition"] = 5; },
         [](const SaveData& s) { EXPECT_EQ(s.equipment[0]->durability, 3.5f); }, false},
        {"tool level of the wrong kind", [](engine::Json& j) { j["equipment"][1]["level"] = true; },
         [&](const SaveData& s) {
             EXPECT_EQ(s.equipment[1]->level, 0);
             EXPECT_EQ(s.equipment[1]->definition.get(), axe.get());
         }},
        {"one queue entry that is no record", [](engine::Json& j) { j["npcQueue"][0] = 7; },
         [](const SaveData& s) { EXPECT_EQ(s.npcQueue.size(), 1u); }},
        {"buildings that are no list", [](engine::Json& j) { j["buildings"] = "none"; },
         [&](const SaveData& s) {
             ASSERT_EQ(s.buildings.size(), 2u);
             EXPECT_EQ(s.buildings[1]->definition.get(), road.get());
             EXPECT_EQ(s.buildings[1]->currentLevel, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : BadCopies()) fs::remove(old);
        StartScene();
        SaveData& save = GameState::saveData();
        save.money = 777;
        save.experience = 55;
        save.energy = 42.0f;
        save.equipment[0]->durability = 3.5f;
        save.buildings[1]->currentLevel = 2;
        save.npcQueue = {std::make_shared<QueueEntry>(), std::make_shared<QueueEntry>()};
        save.daysPlayed = 4;
        save.dailyCheckedCount = 2;
        ASSERT_TRUE(SerializationController::Save());
        engine::Json json = engine::ParseJson(ReadFile(SavePath()));
        c.damage(json);
        std::string damaged = json.dump(2);
        for (size_t at; (at = damaged.find("\"raw:")) != std::string::npos;) {
            size_t end = damaged.find('"', at + 1);
            damaged.replace(at, end + 1 - at, damaged.substr(at + 5, end - at - 5));
        }
        std::ofstream(SavePath(), std::ios::binary) << damaged;
        log.clear();
        toasts.clear();

        StartScene();
        c.check(GameState::saveData());
        const std::string changes = c.changes;
        if (changes != "experience") {
            EXPECT_EQ(GameState::saveData().experience, 55);  // the rest of the record is kept
        }
        if (changes != "money") {
            EXPECT_EQ(GameState::saveData().money, 777);
        }
        auto copies = BadCopies();
        ASSERT_EQ(copies.size(), c.copyKept ? 1u : 0u);
        if (c.copyKept) {
            EXPECT_EQ(ReadFile(copies[0]), damaged);
        }
        EXPECT_EQ(Count(engine::LogType::Warning, "the rest of the record is kept"), c.copyKept ? 1 : 0);

        Frame();  // the timers run on what was loaded
        // The player is told when something was lost, once the toast service is there.
        const std::vector<Toast> told{{"Part of your saved game could not be read and starts afresh. A copy of the "
                                       "file is kept.", false}};
        EXPECT_EQ(toasts, c.copyKept ? told : std::vector<Toast>{});
        ASSERT_TRUE(SerializationController::Save());
        StartScene();
        if (changes != "experience") {
            EXPECT_EQ(GameState::saveData().experience, 55);
        }
        EXPECT_EQ(BadCopies().size(), c.copyKept ? 1u : 0u);  // the repaired save reads cleanly
    }
}

TEST_F(SerializationTest, SaveTheSystemRefusesToReadIsNeverWrittenOver) {
    fs::create_symlink("/proc/self/mem", SavePath());  // opens, but every read at its start fails
    StartScene();
    EXPECT_EQ(GameState::saveData().money, 10000);
    EXPECT_EQ(Count(engine::LogType::Error, "cannot be read (Input/output error)"), 1);
    // The file exists but could not be read, so it may hold a good record. Saving the fresh state
    // over it would destroy that, and so the save is refused.
    EXPECT_FALSE(SerializationController::Save());
    EXPECT_TRUE(fs::is_symlink(SavePath()));
    EXPECT_TRUE(BadCopies().empty());
}

TEST_F(SerializationTest, FolderInPlaceOfTheSaveNamesTheCause) {
    // The inner folder keeps the one named save.dat from being empty, so it cannot simply be
    // removed or replaced.
    fs::create_directories(SavePath() / "inside");
    StartScene();
    EXPECT_EQ(Count(engine::LogType::Error, "is not a file"), 1);
    EXPECT_FALSE(SerializationController::Save());
    // Comes from the save, not the load: the temporary file can be written, but a file cannot be
    // renamed over a folder. The temporary file must then be cleaned up.
    EXPECT_EQ(Count(engine::LogType::Error, "Is a directory"), 1);
    EXPECT_FALSE(fs::exists(SaveUtility::TemporaryPath("save.dat")));
}

TEST_F(SerializationTest, StaleTemporaryFileIsRemovedAtStart) {
    // There is no save.dat beside it, and the half-written text must not be taken for one.
    ASSERT_TRUE(SaveUtility::WriteTemporary("save.dat", "{\"money\": 5"));  // a save cut short
    StartScene();
    EXPECT_FALSE(fs::exists(SaveUtility::TemporaryPath("save.dat")));
    EXPECT_EQ(Count(engine::LogType::Info, "cut short"), 1);
}

TEST_F(SerializationTest, TransportPayoutStopsAtTheIntLimit) {
    StartScene();
    SaveData& save = GameState::saveData();
    // The load is worth 900 for the drugs and 200 for the inmate, 1100 in all, with room for only
    // 100. The balance must stop at the limit and not wrap to a negative number.
    save.money = std::numeric_limits<int>::max() - 100;
    save.storageInTransport = true;
    save.transportEndTimestamp = Start;
    save.transportStorage = {StorageSlot{SlotOccupation::Contraband, ContrabandType::Drugs},
                             StorageSlot{SlotOccupation::Inmate, ContrabandType::None}};
    Frame();
    EXPECT_EQ(save.money, std::numeric_limits<int>::max());
}

// ---- New day -------------------------------------------------------------------------------

TEST_F(SerializationTest, NewDayResetsTheDailyCountsOnceADay) {
    StartScene();
    SaveData& save = GameState::saveData();
    save.dailySpawnedCount = 4;
    save.dailyCheckedCount = 3;
    // Two blank entries that a new draw would replace with an empty roster, so the size shows
    // whether one took place.
    save.smugglers.resize(2);
    ASSERT_TRUE(SerializationController::Save());

    StartScene();  // same day
    EXPECT_EQ(GameState::saveData().dailySpawnedCount, 4);
    EXPECT_EQ(GameState::saveData().dailyCheckedCount, 3);
    EXPECT_EQ(GameState::saveData().daysPlayed, 0);
    EXPECT_FALSE(GameState::isNewDay());
    EXPECT_EQ(GameState::saveData().smugglers.size(), 2u);

    // The date is compared, not the number of days gone by: three days away raise daysPlayed from
    // 0 to 1.
    engine::Clock::Advance(86'400 * Second * 3);  // three days later counts once
    StartScene();
    EXPECT_EQ(GameState::saveData().dailySpawnedCount, 0);
    EXPECT_EQ(GameState::saveData().dailyCheckedCount, 0);
    EXPECT_EQ(GameState::saveData().daysPlayed, 1);
    EXPECT_EQ(GameState::saveData().lastPlayedDate, Date::Now());
    EXPECT_TRUE(GameState::isNewDay());
    EXPECT_TRUE(GameState::saveData().smugglers.empty());  // today's roster replaced yesterday's
}

// ---- Per-frame timers ----------------------------------------------------------------------

TEST_F(SerializationTest, UpgradesEndingInTheSameFrameCompleteInArrayOrder) {
    StartScene();
    for (auto& building : GameState::saveData().buildings) {
        building->isUpgrading = true;
        // Both end at the same tick, so only their order in the list can decide which completes
        // first.
        building->upgradeEndTimestamp = Start + 10 * Second;
    }
    auto sub = Events::BuildingLeveledUp.Subscribe(
        [this](std::shared_ptr<Building> b) { events.push_back("leveled " + b->definition->name); });
    Frame();
    EXPECT_TRUE(events.empty());
    engine::Clock::Advance(10 * Second);
    Frame();
    // Each building is finished, event and sound, before the next one begins.
    EXPECT_EQ(events, (std::vector<std::string>{"leveled Canteen", "sound", "leveled Road", "sound"}));
    EXPECT_EQ(toasts.size(), 2u);
    Frame();
    EXPECT_EQ(events.size(), 4u);  // done once
}

TEST_F(SerializationTest, RepairOfZeroSecondsFinishesOnTheNextFrame) {
    StartScene();
    auto item = GameState::saveData().equipment[0];
    // The end time then equals the start of the repair, so reaching the end must count as done. A
    // strict comparison would leave the knife in repair while the clock stands still.
    knife->levels[0].repairTime = 0.0f;
    item->durability = 0.0f;
    // The repair may have to be paid for, and StartRepair must succeed here.
    GameState::saveData().money = 100;
    ASSERT_TRUE(item->StartRepair());
    Frame();
    EXPECT_FALSE(item->isRepairing);
    EXPECT_EQ(item->durability, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"sound"}));
}

TEST_F(SerializationTest, TransportPaysItsSlotsAndRaisesItsNoticesInOrder) {
    StartScene();
    SaveData& save = GameState::saveData();
    save.money = 0;
    save.storageInTransport = true;
    save.transportEndTimestamp = Start;
    save.transportStorage = {{SlotOccupation::Contraband, ContrabandType::Cash},
                             {SlotOccupation::Inmate, ContrabandType::None},
                             {SlotOccupation::Contraband, ContrabandType::Cash}};
    std::vector<ContrabandType> sold;
    // The handlers note how many analytics entries or toasts exist at that moment. This shows the
    // order between channels that keep separate lists: each sale event comes before its own
    // analytics entry, and the toast is there before the transport reports its end.
    auto a = Events::ContrabandSold.Subscribe([&](const std::vector<ContrabandType>& types) {
        sold = types;
        events.push_back("contraband sold, analytics " + std::to_string(analytics->events.size()));
    });
    auto b = Events::PrissonerSold.Subscribe([&](int count) {
        events.push_back("prisoners " + std::to_string(count) + ", analytics " + std::to_string(analytics->events.size()));
    });
    auto c = Events::MoneyChanged.Subscribe([&](int, int now) { events.push_back("money " + std::to_string(now)); });
    auto d = Events::TransportFinished.Subscribe([&] { events.push_back("finished, toasts " + std::to_string(toasts.size())); });

    Frame();
    EXPECT_EQ(sold, (std::vector<ContrabandType>{ContrabandType::Cash, ContrabandType::Cash}));
    // The money changes once, with the whole sum of 1200, after both sale events.
    EXPECT_EQ(events, (std::vector<std::string>{"contraband sold, analytics 0", "prisoners 1, analytics 1",
                                                "money 1200", "sound", "finished, toasts 1"}));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Contraband_Sold", "Prissoner_Moved"}));
    EXPECT_EQ(toasts, (std::vector<Toast>{{"The transport arrived: +1200", true}}));
    EXPECT_FALSE(save.storageInTransport);
    EXPECT_TRUE(save.transportStorage.empty());
    // The transport is over and its slots are empty, so a second frame must not pay again.
    Frame();
    EXPECT_EQ(save.money, 1200);
}

TEST_F(SerializationTest, TransportOfInmatesOnlySellsNoContraband) {
    StartScene();
    SaveData& save = GameState::saveData();
    save.money = 0;
    save.storageInTransport = true;
    // One second ahead, so the first frame checks that nothing is paid early.
    save.transportEndTimestamp = Start + Second;
    save.transportStorage = {{SlotOccupation::Inmate, ContrabandType::None}, {SlotOccupation::Inmate, ContrabandType::None}};
    int soldEvents = 0;
    auto a = Events::ContrabandSold.Subscribe([&](const std::vector<ContrabandType>&) { ++soldEvents; });
    Frame();
    EXPECT_TRUE(save.storageInTransport);  // not yet due
    engine::Clock::Advance(Second);
    Frame();
    EXPECT_EQ(soldEvents, 0);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Prissoner_Moved"}));
    // Two inmates at 200 each.
    EXPECT_EQ(save.money, 400);
}

TEST_F(SerializationTest, EnergyIsCreditedByTheTimeActuallyElapsed) {
    StartScene();
    SaveData& save = GameState::saveData();
    save.energy = 10.0f;
    int changed = 0;
    auto sub = Events::EnergyChanged.Subscribe([&] { ++changed; });

    // One second short of the 60 s step: no energy and no event.
    engine::Clock::Advance(59 * Second);
    Frame();
    EXPECT_EQ(save.energy, 10.0f);
    EXPECT_EQ(changed, 0);

    engine::Clock::Advance(2 * Second + Second / 2);  // 61.5 s since the last step
    Frame();
    // The rate is 0.1 per second, so 61.5 s give 6.15, not the 6.0 of one whole step. The time of
    // the last credit moves to now, so the extra 1.5 s are neither lost nor counted twice.
    EXPECT_NEAR(save.energy, 10.0f + 6.15f, 1e-4);
    EXPECT_EQ(save.prevEnergyTickTime, Start + 61 * Second + Second / 2);
    EXPECT_EQ(changed, 1);
}

TEST_F(SerializationTest, EnergyForTheTimeAwayIsCappedButStillAnnounced) {
    StartScene();
    GameState::saveData().energy = 20.0f;
    ASSERT_TRUE(SerializationController::Save());
    // 28,800 s at 0.1 per second would give 2880 energy, far above the limit of 100.
    engine::Clock::Advance(8 * 3600 * Second);  // eight hours closed
    StartScene();
    int changed = 0;
    auto sub = Events::EnergyChanged.Subscribe([&] { ++changed; });
    Frame();
    EXPECT_EQ(GameState::saveData().energy, 100.0f);
    // The whole absence is settled in one step with one event, not one for each of the 480
    // minutes.
    EXPECT_EQ(changed, 1);
    engine::Clock::Advance(60 * Second);
    Frame();
    EXPECT_EQ(GameState::saveData().energy, 100.0f);
    // Announced again although the energy was already full and did not change.
    EXPECT_EQ(changed, 2);
}

TEST_F(SerializationTest, UpgradeThatEndedWhileClosedCompletesOnTheFirstFrame) {
    StartScene();
    GameState::saveData().buildings[0]->isUpgrading = true;
    GameState::saveData().buildings[0]->upgradeEndTimestamp = Start + 60 * Second;
    ASSERT_TRUE(SerializationController::Save());
    // An hour passes while the upgrade needed a minute. The load only restores it, and the first
    // frame completes it with the usual toast, sound and analytics entry.
    engine::Clock::Advance(3600 * Second);
    StartScene();
    Frame();
    EXPECT_EQ(GameState::saveData().buildings[0]->currentLevel, 1);
    EXPECT_EQ(toasts, (std::vector<Toast>{{"Canteen upgraded!", false}}));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Building_Upgraded:Canteen"}));
    EXPECT_EQ(events, (std::vector<std::string>{"sound"}));
}

// ---- Sign-in -------------------------------------------------------------------------------

TEST_F(SerializationTest, SignInAnswersOnALaterFrame) {
    for (bool succeeds : {true, false}) {
        // Replaced before StartScene, which hands the service to the controller.
        games = std::make_shared<LocalGamesService>(succeeds);
        log.clear();
        StartScene();
        const char* expected = succeeds ? "[Social] Authenticated Success" : "[Social] Authenticated Failed";
        EXPECT_EQ(Count(engine::LogType::Info, expected), 0);
        // The request has been made but not answered, so the start does not wait for the sign-in.
        EXPECT_EQ(games->PendingAnswers(), 1u);
        Frame();
        EXPECT_EQ(Count(engine::LogType::Info, expected), 1);
        EXPECT_EQ(games->IsSignedIn(), succeeds);
        Frame();
        EXPECT_EQ(Count(engine::LogType::Info, expected), 1);
    }
}

TEST_F(SerializationTest, LoadWithoutTheListsKeepsTheSavedRecords) {
    StartScene();
    GameState::saveData().buildings[1]->currentLevel = 2;
    ASSERT_TRUE(SerializationController::Save());
    // A missing list is not the same as an empty one: nothing can be linked or added, and the
    // saved records must stay as they are so that a later save does not lose them.
    buildings = nullptr;
    items = nullptr;
    StartScene();
    ASSERT_EQ(GameState::saveData().buildings.size(), 2u);
    EXPECT_EQ(GameState::saveData().buildings[1]->currentLevel, 2);
    EXPECT_EQ(GameState::saveData().equipment.size(), 2u);
    EXPECT_EQ(Count(engine::LogType::Error, "no building list set"), 1);
}

TEST_F(SerializationTest, LoadRunsBeforeEveryOtherComponentOfTheScene) {
    GameState::Reset();
    ReadsMoneyAtCreation* reader = nullptr;
    {
        engine::World::BuildScope build;
        // Made before the controller in the same scope, so in plain creation order it would read
        // the state before the load. Seeing 10000 proves that the controller is woken first.
        reader = &engine::SceneObject::Create("Hud").AddComponent<ReadsMoneyAtCreation>();  // made first
        owner = &engine::SceneObject::Create("SerializationController");
        auto& controller = owner->AddComponent<SerializationController>();
        controller.itemsList = items;
        controller.buildingsList = buildings;
    }
    EXPECT_EQ(reader->seen, 10000);
}

TEST_F(SerializationTest, FirstStartWithTheShippedContent) {
    ASSERT_GT(LoadGameContent((fs::path(CHECKPOINT_SOURCE_DIR) / "content").string()), 0);
    // Replaces the fixture's small lists, which StartScene passes on at its next call.
    buildings = engine::Resources::Load<BuildingsList>("BuildingsList");
    items = engine::Resources::Load<ItemsList>("ItemsList");
    contrabands = engine::Resources::Load<ContrabandTypesList>("ContrabandTypesList");
    smugglers = engine::Resources::Load<SmugglersList>("SmugglersList");
    catalog = engine::Resources::Load<ShopCatalog>("ShopCatalog");
    npcGenerator = engine::Resources::Load<NPCDataGenerator>("NPCDataGenerator");
    ASSERT_TRUE(buildings && items && contrabands && smugglers);
    ASSERT_TRUE(catalog);
    ASSERT_TRUE(npcGenerator);
    // The scene side of the generator: one vehicle with a stash of every contraband type and a driver.
    VehicleTemplateInfo van;
    van.name = "Van";
    van.type = VehicleType::Both;
    van.colorCount = 2;
    van.maxWeight = 2500;
    for (int t = 1; t < static_cast<int>(ContrabandType::Count); ++t)
        van.placements.push_back({static_cast<ContrabandType>(t), "Stash_" + std::to_string(t)});
    npcGenerator->vehicles = {van};
    npcGenerator->npcObjs = {"Driver0"};
    npcGenerator->npcHairs = {"Hair0"};
    npcGenerator->npcBeards = {"Beard0"};
    npcGenerator->npcGlasses = {"Glasses0"};

    std::set<int> spawnIndices;
    for (int run = 0; run < 20; ++run) {  // the roster's size is drawn: look at several
        // Nothing is saved in this loop, so every round is a first start with a new roster.
        StartScene();
        const SaveData& save = GameState::saveData();
        EXPECT_EQ(save.money, GameConfig::Instance().startMoney);
        EXPECT_EQ(save.buildings.size(), 7u);
        EXPECT_EQ(save.equipment.size(), 3u);
        EXPECT_LE(save.smugglers.size(), static_cast<size_t>(GameConfig::Instance().maxSmugglers));
        EXPECT_EQ(save.allSmugglersCount, static_cast<int>(save.smugglers.size()));
        std::set<int> today;
        for (const auto& smuggler : save.smugglers) {
            // insert reports false for a place already taken, so two smugglers on the same spot in
            // the queue fail here.
            EXPECT_TRUE(today.insert(smuggler.spawnIndex).second);
            // A place at or beyond the daily limit would never be reached, and that smuggler would
            // never arrive.
            EXPECT_LT(smuggler.spawnIndex, GameState::QueueDailyLimit());
            ASSERT_TRUE(smuggler.npcData);
            EXPECT_TRUE(smuggler.npcData->isSmuggler);
        }
        spawnIndices.insert(today.begin(), today.end());
    }
    // Without this the test would pass even if all twenty rosters were empty, since the checks
    // inside the loop would never run.
    EXPECT_FALSE(spawnIndices.empty());
}

TEST_F(SerializationTest, EnergyTickLongerThanTheCalendarNeverOverflows) {
    // 1e30 s are 1e37 ticks, while a 64-bit integer ends near 9.2e18, so the duration cannot be
    // turned into ticks directly. An hour later the step must simply not be due yet. SetUp puts
    // the 60 s back for the next test.
    GameConfig::Instance().energyTickDuration = 1e30f;
    StartScene();
    GameState::saveData().energy = 10.0f;
    engine::Clock::SetFixed(Start + 3600 * Second);
    Frame();
    EXPECT_EQ(GameState::saveData().energy, 10.0f);
    EXPECT_EQ(GameState::saveData().prevEnergyTickTime, Start);
}
