#pragma once
// ServicesFile: reads one section of content/services.json into a settings record. A missing
// file, a broken file or a missing section keeps the record's defaults and logs why under the
// caller's tag; the values themselves are never logged (they hold account keys).
#include <fstream>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

namespace ServicesFile {

template <class T>
bool LoadSection(const std::string& servicesPath, const std::string& section, const std::string& tag, T& settings) {
    std::ifstream file(servicesPath);
    if (!file) {
        engine::Log::Warning(tag + ": no services file at " + servicesPath + "; using the defaults");
        return false;
    }
    const engine::Json json = engine::TryParseJson(file);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(tag + ": " + servicesPath + " is not a JSON object; using the defaults");
        return false;
    }
    const auto found = json.find(section);
    if (found == json.end()) {
        engine::Log::Warning(tag + ": " + servicesPath + " has no \"" + section + "\" section; using the defaults");
        return false;
    }
    try {
        T read;
        engine::FromJson(*found, read, section);
        settings = read;
        return true;
    } catch (const engine::JsonError& e) {
        engine::Log::Error(tag + ": " + e.what() + "; using the defaults");
        return false;
    }
}

}  // namespace ServicesFile
