/*
 * Loads the analytics keys from one section of a JSON services file. Failures are reported through
 * the log and the return value, so exceptions from parsing or conversion do not reach the caller.
 */
#include "game/analytics/AnalyticsSettings.h"

#include <fstream>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

bool AnalyticsSettings::Load(const std::string& servicesPath, AnalyticsSettings& settings) {
    std::ifstream file(servicesPath);
    if (!file) {
        engine::Log::Warning("ANALYTICS: no services file at " + servicesPath + "; using empty settings");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        const engine::Json json = engine::ParseJson(text.str());
        const auto section = json.find("analytics");
        if (section == json.end()) {
            engine::Log::Warning("ANALYTICS: " + servicesPath + " has no \"analytics\" section");
            return false;
        }
        // Conversion fills a temporary first: if a field throws halfway, the caller's settings are
        // not left partly overwritten.
        AnalyticsSettings read;
        engine::FromJson(*section, read, "analytics");
        settings = read;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("ANALYTICS: cannot read " + servicesPath + ": " + e.what());
        return false;
    }
}
