/*
 * Turns game events into ids joined by ':' and forwards them to the service installed by Init. The
 * named event methods go through a Send helper, which packs the words into an array for SendEvent;
 * that joins them in a shared buffer and passes the result on. The service and the buffer live in
 * the current engine context, so Init, the sends and Shutdown must run under the same context to
 * meet the same service.
 */
#include "game/analytics/EventAnalytics.h"

#include <array>

#include "engine/Core/Context.h"

namespace {
struct EventAnalyticsState {
    std::shared_ptr<IAnalyticsService> service;
    // Kept between sends so its storage can be reused; a second thread would overwrite an id while
    // it is being built.
    std::string builder;  // shared by all sends; sends run on the main thread only
};
EventAnalyticsState& State() { return engine::Context::Current().Get<EventAnalyticsState>(); }

void Send(std::string word) {
    const std::array<std::string, 1> values{std::move(word)};
    EventAnalytics::SendEvent(values);
}

void Send(std::string word, std::string value) {
    const std::array<std::string, 2> values{std::move(word), std::move(value)};
    EventAnalytics::SendEvent(values);
}
}  // namespace

void EventAnalytics::Init(std::shared_ptr<IAnalyticsService> service, const AnalyticsSettings& settings) {
    EventAnalyticsState& state = State();
    state.service = std::move(service);
    // A null service is accepted and simply leaves reporting off.
    if (state.service) state.service->Initialize(settings);
}

// Releases this reference only; the service lives on if another owner still shares it.
void EventAnalytics::Shutdown() { State().service.reset(); }

IAnalyticsService* EventAnalytics::Service() { return State().service.get(); }

void EventAnalytics::SendEvent(std::span<const std::string> values) {
    EventAnalyticsState& state = State();
    state.builder.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        state.builder += values[i];
        // The separator goes between values, not after the last: "Tool_Fixed" and "Scanner" become
        // "Tool_Fixed:Scanner", while a single word stays as it is.
        if (i + 1 < values.size()) state.builder += ':';
    }
    if (state.service) state.service->NewDesignEvent(state.builder);
}

void EventAnalytics::TutorialFinished() { Send("Tutorial_Finished"); }
void EventAnalytics::TutorialSequenceFinished(int sequenceIdx) { Send("Tutorial_Sequence", std::to_string(sequenceIdx)); }
void EventAnalytics::CareerFinished(const std::string& careerName) { Send("Career_Finished", careerName); }
void EventAnalytics::InspectionStarter() { Send("Inspection_Started"); }
void EventAnalytics::InspectionFinished(int score) { Send("Inspection_Finished", std::to_string(score)); }
void EventAnalytics::ToolUpgraded(const std::string& toolName) { Send("Tool_Upgarded", toolName); }
void EventAnalytics::ToolFixed(const std::string& toolName) { Send("Tool_Fixed", toolName); }
void EventAnalytics::BuildingUpgraded(const std::string& buildingName) { Send("Building_Upgraded", buildingName); }
void EventAnalytics::ContrabandSold() { Send("Contraband_Sold"); }
void EventAnalytics::PrissonerMoved() { Send("Prissoner_Moved"); }
void EventAnalytics::AllDailyQuestsFinished() { Send("Daily_Quests_Finished"); }
void EventAnalytics::QueueSpeedUp() { Send("Queue_Sped_Up"); }
void EventAnalytics::QueueUpgraded() { Send("Queue_Upgraded"); }
// The ':' is written into the word itself, giving the same two-level id as a separate value would.
void EventAnalytics::EnergyReplenishedAd() { Send("Energy_Replenished:Ad"); }
void EventAnalytics::EnergyReplenishedPremium() { Send("Energy_Replenished:Premium"); }
void EventAnalytics::AutoCheckUsed() { Send("Auto_Check_Used"); }
void EventAnalytics::PremiumForAd() { Send("Premium_Money_Ad"); }
void EventAnalytics::MoneyBought(int amount) { Send("Money_bought", std::to_string(amount)); }
