/*
 * Turns a JSON object into a key-to-text map and answers lookups in it; the file loader reads the
 * whole file into memory and leaves parsing and checking to the text loader.
 */
#include "game/Localization/StringTable.h"

#include <fstream>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

bool StringTable::Load(const std::filesystem::path& file) {
    // Cleared here too, because a file that cannot be opened never gets as far as LoadFromText.
    entries.clear();
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("LOC: cannot open " + file.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadFromText(text.str(), file.string());
}

bool StringTable::LoadFromText(const std::string& json, const std::string& origin) {
    entries.clear();
    engine::Json document;
    try {
        document = engine::ParseJson(json);
    } catch (const std::exception& e) {
        engine::Log::Error("LOC: " + origin + " is not valid JSON: " + e.what());
        return false;
    }
    if (!document.is_object()) {
        engine::Log::Error("LOC: " + origin + " must be a JSON object of key -> text");
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            engine::Log::Warning("LOC: " + origin + ": entry \"" + key + "\" is not a text; skipped");
            continue;
        }
        entries[key] = value.get<std::string>();
    }
    return true;
}

// The result points into the map, so the next load destroys the text behind it; copy the text if
// it must outlive that.
const std::string* StringTable::Find(const std::string& key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}
