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
#include "engine/Platform/PrefsValues.h"

namespace engine {

namespace {
struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    PrefsValues values;
};

void Load(PrefsState& s) {
    s.loaded = true;
    s.dirty = false;
    s.values.Clear();
    std::string path = Prefs::FilePath();
    if (Application::persistentDataPath().empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // no file yet
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!s.values.Read(text.str(), &error))
        Log::Error("PREFS: " + path + " is unreadable (" + error + "); starting with empty preferences, the file "
                   "is replaced at the next save");
}

PrefsState& State() {
    PrefsState& s = Context::Current().Get<PrefsState>();
    if (!s.loaded) Load(s);
    return s;
}

void Put(const std::string& key, Json value) {
    PrefsState& s = State();
    s.values.Set(key, std::move(value));
    s.dirty = true;
}
}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) { return State().values.GetInt(key, defaultValue); }

void Prefs::SetInt(const std::string& key, int value) { Put(key, Json(value)); }

float Prefs::GetFloat(const std::string& key, float defaultValue) { return State().values.GetFloat(key, defaultValue); }

void Prefs::SetFloat(const std::string& key, float value) { Put(key, ToJson(value)); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return State().values.GetString(key, defaultValue);
}

void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, Json(value)); }

bool Prefs::HasKey(const std::string& key) { return State().values.Has(key); }

void Prefs::DeleteKey(const std::string& key) {
    PrefsState& s = State();
    if (s.values.Erase(key)) s.dirty = true;
}

bool Prefs::Save() {
    PrefsState& s = State();
    if (Application::persistentDataPath().empty()) {
        Log::Error("PREFS: no persistent data folder is set; preferences were not saved");
        return false;
    }
    std::string cause;
    if (!AtomicFile::Write(FilePath(), s.values.Text(), &cause)) {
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

// Takes the state directly, because State would load the file first.
void Prefs::Reload() { Context::Current().Get<PrefsState>().loaded = false; }

}  // namespace engine
