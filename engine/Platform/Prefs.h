#pragma once
// Prefs: the key-value preference store, "prefs.json" in the persistent data folder.
//
// Read on first use; written by Save (a temporary file, then a rename, so a crash mid-write
// keeps the old file). A corrupt file is reported and left in place; the store starts empty and
// the next Save replaces it. A value of another kind reads as the default.
#include <string>

namespace engine {

class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static bool Save();  // false (and an error line) when the file cannot be written
    static bool IsDirty();  // changed since the last load or save

    static std::string FilePath();  // persistentDataPath/prefs.json
    static void Reload();           // forget what is in memory and read the file again on next use
};

}  // namespace engine
