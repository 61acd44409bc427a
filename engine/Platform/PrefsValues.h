#pragma once
// PrefsValues: the preference values as "prefs.json" holds them, apart from the store's file and
// state. A text that is not one JSON object reads as no values, with the reason; a value of
// another kind, or beyond the range of the kind asked for, reads as the default.
#include <string>
#include <string_view>

#include "engine/Json/Json.h"

namespace engine {

class PrefsValues {
public:
    bool Read(std::string_view text, std::string* error = nullptr);  // false: left empty
    std::string Text() const;                                        // the file's text

    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    bool Has(const std::string& key) const;

    void Set(const std::string& key, Json value);
    bool Erase(const std::string& key);  // false when there was no such key
    void Clear();

private:
    const Json* Find(const std::string& key) const;

    Json values = Json::object();
};

}  // namespace engine
