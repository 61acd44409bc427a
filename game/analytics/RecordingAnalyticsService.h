/*
 * Appends event ids in call order, whether or not Initialize has run, and keeps the latest
 * settings beside a count of Initialize calls.
 */
#pragma once
// RecordingAnalyticsService: keeps every design event in memory, for tests.
#include <string>
#include <vector>

#include "game/analytics/IAnalyticsService.h"

class RecordingAnalyticsService final : public IAnalyticsService {
public:
    void Initialize(const AnalyticsSettings& settings) override {
        ++initializeCount;
        lastSettings = settings;
    }
    void NewDesignEvent(const std::string& eventId) override { events.push_back(eventId); }

    std::vector<std::string> events;
    int initializeCount = 0;
    AnalyticsSettings lastSettings;
};
