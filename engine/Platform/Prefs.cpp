#include "engine/Platform/Prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/AtomicFile.h"

namespace engine {

namespace {
struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    Json values = Json::object();
};

void Load(PrefsState& s) {
    s.loaded = true;
    s.dirty = false;
    s.values = Json::object();
    std::string path = Prefs::FilePath();
    if (Application::persistentDataPath().empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // no file yet
    std::stringstream text;
    text << in.rdbuf();
    try {
        Json parsed = ParseJson(text.str());
        if (!parsed.is_object()) throw JsonError("expected an object, found " + std::string(parsed.type_name()));
        s.values = std::move(parsed);
    } catch (const std::exception& e) {
        Log::Error("PREFS: " + path + " is unreadable (" + e.what() + "); starting with empty preferences, the file "
                   "is replaced at the next save");
    }
}

PrefsState& State() {
    PrefsState& s = Context::Current().Get<PrefsState>();
    if (!s.loaded) Load(s);
    return s;
}

const Json* Find(const std::string& key) {
    PrefsState& s = State();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}

void Put(const std::string& key, Json value) {
    PrefsState& s = State();
    s.values[key] = std::move(value);
    s.dirty = true;
}
}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    auto raw = v->get<int64_t>();
    return raw < INT32_MIN || raw > INT32_MAX ? defaultValue : static_cast<int>(raw);
}

void Prefs::SetInt(const std::string& key, int value) { Put(key, Json(value)); }

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_float()) return defaultValue;
    return static_cast<float>(v->get<double>());
}

void Prefs::SetFloat(const std::string& key, float value) { Put(key, ToJson(value)); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, Json(value)); }

bool Prefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(const std::string& key) {
    PrefsState& s = State();
    if (s.values.erase(key) > 0) s.dirty = true;
}

bool Prefs::Save() {
    PrefsState& s = State();
    if (Application::persistentDataPath().empty()) {
        Log::Error("PREFS: no persistent data folder is set; preferences were not saved");
        return false;
    }
    std::string cause;
    if (!AtomicFile::Write(FilePath(), s.values.dump(2) + "\n", &cause)) {
        Log::Error("PREFS: cannot save the preferences (" + cause + ")");
        return false;
    }
    s.dirty = false;
    return true;
}

bool Prefs::IsDirty() { return State().dirty; }

std::string Prefs::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / "prefs.json").string();
}

void Prefs::Reload() { Context::Current().Get<PrefsState>().loaded = false; }

}  // namespace engine
