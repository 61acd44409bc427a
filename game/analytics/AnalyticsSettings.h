#pragma once
// AnalyticsSettings: the analytics section of content/services.json. Keys live in settings, never
// in code; the secret is never written to a log or an event file.
#include <string>

struct AnalyticsSettings {
    std::string gameKey;
    std::string secretKey;
    std::string buildVersion;

    template <class V>
    void Visit(V& v) {
        v("gameKey", gameKey);
        v("secretKey", secretKey);
        v("buildVersion", buildVersion);
    }

    // Reads the "analytics" section of a services file. A missing or broken file leaves the
    // fresh settings, logs why and returns false.
    static bool Load(const std::string& servicesPath, AnalyticsSettings& settings);
};
