/*
 * Runs the file-writing analytics service against temporary folders and reads back the JSON lines
 * it appends, then checks how AnalyticsSettings loads its section of a services file. Some tests
 * go through EventAnalytics, which passes events on to the installed service, while others call
 * the service directly to control when Initialize happens. The engine clock is fixed where a test
 * compares ticks, and log subscriptions capture the messages where a test judges warnings or log
 * text.
 */
#include "game/analytics/LocalAnalyticsService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/EventAnalytics.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

namespace {
// Owns a folder for the length of one test and deletes it with its contents on destruction. It has
// to be created inside a running test, because the name is built from current_test_info(), which
// is null outside one.
class TempFolder {
public:
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("checkpoint-analytics-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // The object's address can repeat in a later run, so a folder left behind by an aborted
        // run is removed before use.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// A file that can't be opened gives an empty list, so a missing log shows up as a wrong line count
// in the caller.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

TEST(LocalAnalyticsService, AppendsOneJsonLinePerEvent) {
    TempFolder folder;
    engine::Clock::SetFixed(638'700'000'000'000'000);
    auto service = std::make_shared<LocalAnalyticsService>(folder.path);
    EventAnalytics::Init(service, {});
    EventAnalytics::InspectionFinished(85);
    engine::Clock::Advance(10'000'000);
    EventAnalytics::EnergyReplenishedAd();

    // The service is still alive here, so each line must have reached the file by the time its
    // event call returned.
    const auto lines = ReadLines(folder.path / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the raw text also fixes the key order, the null value and the ticks written as a
    // plain integer.
    EXPECT_EQ(lines[0], R"({"event":"Inspection_Finished:85","value":null,"ticks":638700000000000000})");
    const auto second = engine::Json::parse(lines[1]);
    EXPECT_EQ(second["event"], "Energy_Replenished:Ad");
    // Read as int64_t because at this size, above 2^53, a double no longer holds every integer.
    // The expected value is the start plus the 10,000,000 ticks advanced.
    EXPECT_EQ(second["ticks"].get<int64_t>(), 638'700'000'010'000'000);
}

TEST(LocalAnalyticsService, KeepsEarlierLinesAndIgnoresEventsBeforeInitialize) {
    TempFolder folder;
    {
        // The inner scope closes the stream, so the old line is on disk before the service touches
        // the file.
        std::ofstream existing(folder.path / "analytics.jsonl");
        existing << R"({"event":"Old","value":null,"ticks":1})" << '\n';
    }
    LocalAnalyticsService service(folder.path);
    // Dropped, not queued: the file ends up with two lines, the old one and the one sent after
    // Initialize.
    service.NewDesignEvent("Before_Init");
    service.Initialize({});
    service.NewDesignEvent("After_Init");
    const auto lines = ReadLines(folder.path / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"Old\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"After_Init\""), std::string::npos);
}

TEST(LocalAnalyticsService, AnUnwritableFolderDropsEventsWithOneWarning) {
    int warnings = 0;
    auto subscription = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string&) {
        if (type == engine::LogType::Warning) ++warnings;
    });
    LocalAnalyticsService service("/nonexistent-folder/for/analytics");
    service.Initialize({});
    service.NewDesignEvent("Queue_Sped_Up");
    service.NewDesignEvent("Queue_Sped_Up");
    // Initialize and two events together may warn only once, so a lasting failure doesn't fill the
    // log.
    EXPECT_EQ(warnings, 1);
}

TEST(LocalAnalyticsService, TheSecretKeyIsNeverLoggedOrWritten) {
    TempFolder folder;
    std::string log;
    // Subscribed before Init, so that messages logged during initialisation are searched for the
    // key too.
    auto subscription = engine::Log::OnMessage().Subscribe(
        [&](engine::LogType, const std::string& line) { log += line + "\n"; });
    AnalyticsSettings settings;
    settings.gameKey = "public-game-key";
    settings.secretKey = "TOP-SECRET-VALUE";
    EventAnalytics::Init(std::make_shared<LocalAnalyticsService>(folder.path), settings);
    EventAnalytics::QueueUpgraded();
    std::ifstream in(folder.path / "analytics.jsonl");
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Finding the event first proves that the file was written and read. Without it, the check for
    // the absent key would also pass on an empty string.
    EXPECT_NE(file.find("Queue_Upgraded"), std::string::npos);
    EXPECT_EQ(file.find("TOP-SECRET-VALUE"), std::string::npos);
    EXPECT_EQ(log.find("TOP-SECRET-VALUE"), std::string::npos);
}

TEST(AnalyticsSettings, ReadsTheAnalyticsSectionOfTheServicesFile) {
    TempFolder folder;
    const auto file = folder.path / "services.json";
    {
        std::ofstream out(file);
        out << R"({"ads": {}, "analytics": {"gameKey": "abc", "secretKey": "s3", "buildVersion": "1.2"}})";
    }
    AnalyticsSettings settings;
    ASSERT_TRUE(AnalyticsSettings::Load(file.string(), settings));
    EXPECT_EQ(settings.gameKey, "abc");
    EXPECT_EQ(settings.secretKey, "s3");
    EXPECT_EQ(settings.buildVersion, "1.2");
}

TEST(AnalyticsSettings, BrokenOrMissingFilesKeepTheFreshSettings) {
    TempFolder folder;
    const auto broken = folder.path / "broken.json";
    {
        std::ofstream out(broken);
        // The closing braces are missing, so the text doesn't parse, even though a gameKey could
        // be read from its start.
        out << R"({"analytics": {"gameKey": 5)";
    }
    for (const auto& path : {broken, folder.path / "missing.json"}) {
        AnalyticsSettings settings;
        // Set before the call to show that a failed Load leaves the caller's values as they were.
        settings.gameKey = "kept";
        EXPECT_FALSE(AnalyticsSettings::Load(path.string(), settings)) << path;
        EXPECT_EQ(settings.gameKey, "kept");
    }
}

TEST(AnalyticsSettings, TheShippedServicesFileHasAnAnalyticsSection) {
    AnalyticsSettings settings;
    // The path is built from the source directory, so the test doesn't depend on the working
    // directory. Only the success of Load is checked, not the values.
    EXPECT_TRUE(AnalyticsSettings::Load(std::string(CHECKPOINT_SOURCE_DIR) + "/content/services.json", settings));
}
