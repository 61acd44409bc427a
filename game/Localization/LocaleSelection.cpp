/*
 * Reduces a locale name to a bare language and matches it against the folders that hold a string
 * table. SystemLanguage supplies the name from the environment, AvailableLocales the folders, and
 * Choose joins the two.
 */
#include "game/Localization/LocaleSelection.h"

#include <algorithm>
#include <cstdlib>

std::string LocaleSelection::LanguageOf(const std::string& locale) {
    std::string language;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        language += c;
    }
    return language;
}

std::string LocaleSelection::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale(value);
        // A C locale ends the search with no language; later variables are not asked, as the first
        // non-empty one decides.
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "";
        return LanguageOf(locale);
    }
    return "";
}

std::vector<std::string> LocaleSelection::AvailableLocales(const std::filesystem::path& root) {
    std::vector<std::string> locales;
    std::error_code ec;
    // With the error code, a root that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        // The file name must match LanguageController::StringTableName.
        if (entry.is_directory(ec) && std::filesystem::exists(entry.path() / "Lang.json", ec))
            locales.push_back(entry.path().filename().string());
    }
    std::sort(locales.begin(), locales.end());
    return locales;
}

std::string LocaleSelection::Choose(const std::string& requested, const std::vector<std::string>& available) {
    const std::string language = LanguageOf(requested);
    // The comparison is exact and the language is lower case without a region, so a folder named
    // "pt-BR" is listed but cannot be chosen.
    if (!language.empty() && std::find(available.begin(), available.end(), language) != available.end())
        return language;
    return Fallback;
}
