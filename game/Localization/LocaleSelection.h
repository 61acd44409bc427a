#pragma once
// LocaleSelection: which language the tables are read in. The system's language when a table
// folder exists for it, English otherwise. Only names of existing folders ever become a path.
#include <filesystem>
#include <string>
#include <vector>

class LocaleSelection {
public:
    static constexpr const char* Fallback = "en";

    // The language of the system locale (LC_ALL, LC_MESSAGES, LANG): "de_DE.UTF-8" -> "de";
    // empty when unset or "C" / "POSIX".
    static std::string SystemLanguage();
    // The locale folders under the localization root that hold a string table, sorted.
    static std::vector<std::string> AvailableLocales(const std::filesystem::path& root);
    // The requested language when available, else English.
    static std::string Choose(const std::string& requested, const std::vector<std::string>& available);
    // The language part of a locale name, lower case: "pt-BR" -> "pt".
    static std::string LanguageOf(const std::string& locale);
};
