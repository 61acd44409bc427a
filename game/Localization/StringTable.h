#pragma once
// StringTable: one localization table of one locale, key -> text, read from a JSON object file
// (content/localization/<locale>/Lang.json, Assets.json).
#include <filesystem>
#include <string>
#include <unordered_map>

class StringTable {
public:
    // Replaces the entries with the file's. A missing or broken file leaves the table empty,
    // logs why and returns false; an entry whose value is not a text is skipped with a warning.
    bool Load(const std::filesystem::path& file);
    bool LoadFromText(const std::string& json, const std::string& origin);

    const std::string* Find(const std::string& key) const;  // null when the table lacks the key
    size_t Size() const { return entries.size(); }

private:
    std::unordered_map<std::string, std::string> entries;
};
