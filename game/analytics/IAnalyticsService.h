#pragma once
// IAnalyticsService: where design events go. The game never waits for or reads back a result.
#include <string>

#include "game/analytics/AnalyticsSettings.h"

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Initialize(const AnalyticsSettings& settings) = 0;  // once, when the main scene starts
    virtual void NewDesignEvent(const std::string& eventId) = 0;     // hierarchical id, levels split by ':'
};
