/*
 * Reads the games service's section from a JSON file, reports unusable input through the log and
 * still returns a settings object, so callers have no error to handle.
 */
#include "game/Social/GamesServiceSettings.h"

#include <fstream>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

GamesServiceSettings GamesServiceSettings::Load(const std::string& servicesPath) {
    GamesServiceSettings settings;
    std::ifstream file(servicesPath);
    if (!file) {
        engine::Log::Warning("SOCIAL: no services file at " + servicesPath + "; signing in locally");
        return settings;
    }
    engine::Json json = engine::TryParseJson(file);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("SOCIAL: " + servicesPath + " is not a JSON object; using the default games service");
        return settings;
    }
    auto section = json.find("gamesService");
    if (section == json.end()) return settings;
    try {
        // Filled apart from the result and assigned only after FromJson returns, so a section that
        // throws halfway leaves the defaults whole.
        GamesServiceSettings read;
        engine::FromJson(*section, read, "gamesService");
        settings = read;
    } catch (const engine::JsonError& e) {
        engine::Log::Error(std::string("SOCIAL: ") + e.what() + "; using the default games service");
    }
    return settings;
}
