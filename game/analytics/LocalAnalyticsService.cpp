#include "game/analytics/LocalAnalyticsService.h"

#include <fstream>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path folder) : folder(std::move(folder)) {}

void LocalAnalyticsService::Initialize(const AnalyticsSettings& settings) {
    initialized = true;
    engine::Log::Info(std::string("ANALYTICS: local service writes to ") + FilePath().string() +
                      (settings.gameKey.empty() ? " (no game key set)" : ""));
}

void LocalAnalyticsService::NewDesignEvent(const std::string& eventId) {
    // Like the real back end, events before initialisation are not recorded.
    if (!initialized) return;
    engine::Json line = engine::Json::object();
    line["event"] = eventId;
    line["value"] = nullptr;
    line["ticks"] = engine::Clock::UtcNow();
    std::ofstream file(FilePath(), std::ios::app);
    if (file) file << line.dump() << '\n';
    if (!file && !reportedWriteFailure) {
        // A lost event changes nothing in the game; say so once instead of every frame.
        reportedWriteFailure = true;
        engine::Log::Warning("ANALYTICS: cannot write " + FilePath().string() + "; events are dropped");
    }
}
