/*
 * Checks the exact id strings that the static EventAnalytics calls hand to a service. The fixture
 * installs a recording service through Init before each of its tests, and the tests then make
 * static calls and read the ids back from the recorder's events vector. The last test does without
 * the fixture, because it needs the state before Init and after Shutdown.
 */
#include "game/analytics/EventAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/analytics/RecordingAnalyticsService.h"

namespace {
class EventAnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        AnalyticsSettings settings;
        settings.gameKey = "game-key";
        EventAnalytics::Init(service, settings);
    }
    // The test keeps its own reference so that it can read back what the static class sent.
    // googletest builds a new fixture object for each test, so the recorder starts empty and its
    // counters start afresh.
    std::shared_ptr<RecordingAnalyticsService> service = std::make_shared<RecordingAnalyticsService>();
};
}  // namespace

TEST_F(EventAnalyticsTest, EveryEventSendsItsIdLetterForLetter) {
    // Each row wraps its call in a lambda, so nothing is sent while the table is built and the
    // loop can clear the recorder just before the call.
    struct Case {
        std::function<void()> send;
        const char* id;
    } cases[] = {
        {[] { EventAnalytics::TutorialFinished(); }, "Tutorial_Finished"},
        {[] { EventAnalytics::TutorialSequenceFinished(3); }, "Tutorial_Sequence:3"},
        {[] { EventAnalytics::CareerFinished("Career_1"); }, "Career_Finished:Career_1"},
        {[] { EventAnalytics::InspectionStarter(); }, "Inspection_Started"},
        {[] { EventAnalytics::InspectionFinished(85); }, "Inspection_Finished:85"},
        {[] { EventAnalytics::InspectionFinished(-15); }, "Inspection_Finished:-15"},
        {[] { EventAnalytics::ToolUpgraded("Crowbar"); }, "Tool_Upgarded:Crowbar"},
        {[] { EventAnalytics::ToolFixed("Flashlight"); }, "Tool_Fixed:Flashlight"},
        {[] { EventAnalytics::BuildingUpgraded("Warehouse"); }, "Building_Upgraded:Warehouse"},
        {[] { EventAnalytics::ContrabandSold(); }, "Contraband_Sold"},
        {[] { EventAnalytics::PrissonerMoved(); }, "Prissoner_Moved"},
        {[] { EventAnalytics::AllDailyQuestsFinished(); }, "Daily_Quests_Finished"},
        {[] { EventAnalytics::QueueSpeedUp(); }, "Queue_Sped_Up"},
        {[] { EventAnalytics::QueueUpgraded(); }, "Queue_Upgraded"},
        {[] { EventAnalytics::EnergyReplenishedAd(); }, "Energy_Replenished:Ad"},
        {[] { EventAnalytics::EnergyReplenishedPremium(); }, "Energy_Replenished:Premium"},
        {[] { EventAnalytics::AutoCheckUsed(); }, "Auto_Check_Used"},
        {[] { EventAnalytics::PremiumForAd(); }, "Premium_Money_Ad"},
        {[] { EventAnalytics::MoneyBought(5000); }, "Money_bought:5000"},
    };
    for (const auto& c : cases) {
        service->events.clear();
        c.send();
        // A fatal check, because the next line would index an empty vector if the call had sent
        // nothing.
        ASSERT_EQ(service->events.size(), 1u) << c.id;
        EXPECT_EQ(service->events[0], c.id);
    }
}

TEST_F(EventAnalyticsTest, InitInitialisesTheServiceOnceWithTheSettings) {
    EXPECT_EQ(service->initializeCount, 1);
    EXPECT_EQ(service->lastSettings.gameKey, "game-key");
}

TEST_F(EventAnalyticsTest, PartsAreJoinedByColonsUnescaped) {
    const std::string one[] = {"A"};
    // The empty last part still gets its separator, and the colon inside the middle part passes
    // through as it is, which gives "A:b:c:".
    const std::string three[] = {"A", "b:c", ""};
    EventAnalytics::SendEvent(one);
    EventAnalytics::SendEvent(three);
    EventAnalytics::ToolFixed("Saw:Big");  // a value with ':' adds a level
    ASSERT_EQ(service->events.size(), 3u);
    EXPECT_EQ(service->events[0], "A");
    EXPECT_EQ(service->events[1], "A:b:c:");
    EXPECT_EQ(service->events[2], "Tool_Fixed:Saw:Big");
}

TEST(EventAnalytics, SendsWithoutAServiceAreDropped) {
    EXPECT_EQ(EventAnalytics::Service(), nullptr);
    EventAnalytics::QueueSpeedUp();  // must not crash
    auto service = std::make_shared<RecordingAnalyticsService>();
    EventAnalytics::Init(service, {});
    // The recorder was installed and then detached, so the next send has to miss it. The local
    // shared_ptr keeps it alive for the final check.
    EventAnalytics::Shutdown();
    EventAnalytics::QueueSpeedUp();
    EXPECT_TRUE(service->events.empty());
}
