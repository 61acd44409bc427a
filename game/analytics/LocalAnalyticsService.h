#pragma once
// LocalAnalyticsService: the stand-in for the analytics back end. Appends each design event as one
// JSON line {"event": id, "value": null, "ticks": UTC ticks} to "analytics.jsonl" in the folder it
// was given (the persistent data folder). Design events carry no numeric value.
#include <filesystem>
#include <string>

#include "game/analytics/IAnalyticsService.h"

class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit LocalAnalyticsService(std::filesystem::path folder);

    void Initialize(const AnalyticsSettings& settings) override;
    void NewDesignEvent(const std::string& eventId) override;

    bool IsInitialized() const { return initialized; }
    std::filesystem::path FilePath() const { return folder / FileName; }

private:
    std::filesystem::path folder;
    bool initialized = false;
    bool reportedWriteFailure = false;
};
