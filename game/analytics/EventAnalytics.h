#pragma once
// EventAnalytics: the one way the game reports design events. Each event method builds the id from
// its fixed word and optional value, joined by ':', and hands it to the analytics service. Sends are
// fire-and-forget; with no service set they are dropped.
//
// The main scene's component calls Init at creation and Shutdown when it goes.
#include <memory>
#include <span>
#include <string>

#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/IAnalyticsService.h"

class EventAnalytics {
public:
    static void Init(std::shared_ptr<IAnalyticsService> service, const AnalyticsSettings& settings);
    static void Shutdown();
    static IAnalyticsService* Service();  // null before Init and after Shutdown

    static void SendEvent(std::span<const std::string> values);  // values joined by ':'

    static void TutorialFinished();
    static void TutorialSequenceFinished(int sequenceIdx);
    static void CareerFinished(const std::string& careerName);
    static void InspectionStarter();
    static void InspectionFinished(int score);
    static void ToolUpgraded(const std::string& toolName);
    static void ToolFixed(const std::string& toolName);
    static void BuildingUpgraded(const std::string& buildingName);
    static void ContrabandSold();
    static void PrissonerMoved();
    static void AllDailyQuestsFinished();
    static void QueueSpeedUp();
    static void QueueUpgraded();
    static void EnergyReplenishedAd();
    static void EnergyReplenishedPremium();
    static void AutoCheckUsed();
    static void PremiumForAd();
    static void MoneyBought(int amount);
};
