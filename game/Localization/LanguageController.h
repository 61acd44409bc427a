#pragma once
// LanguageController: the game's way to its localized texts. The static look-ups never fail: they
// answer "{NOT_INITIALIZED}" before Init, "{ID_EMPTY}" for an empty key and "{key}" for a key the
// table lacks.
//
// Init loads the "Lang" string table and the "Assets" table of one locale from
// <localization root>/<locale>/Lang.json and Assets.json; the persistent scene component calls it
// at creation and Shutdown when the application ends. The locale is fixed for the whole run;
// LocaleChanged is raised whenever a controller registers with its tables loaded, so bound
// labels and images that are already enabled take the new language's values. A key the table
// lacks is logged once per run.
#include <array>
#include <filesystem>
#include <set>
#include <span>
#include <string>

#include "game/Localization/FormatArg.h"
#include "engine/Core/Signal.h"
#include "game/Localization/StringTable.h"

class LanguageController {
public:
    static constexpr const char* StringTableName = "Lang";
    static constexpr const char* AssetTableName = "Assets";
    static constexpr const char* FontEntry = "Font";

    // Registers the controller with the system's language (English when the tables lack it).
    // False, keeping the registered one, when a controller is already registered.
    static bool Init(const std::filesystem::path& localizationRoot);
    static bool Init(const std::filesystem::path& localizationRoot, const std::string& requestedLocale);
    static void Shutdown();
    static bool IsInitialized();
    static std::string CurrentLocale();  // empty before Init

    static std::string GetString(const std::string& id);
    // Whether the current locale has a text for id (false before Init); logs nothing.
    static bool HasString(const std::string& id);
    template <class... Args>
    static std::string GetStringFormat(const std::string& id, const Args&... parameters) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(parameters)...};
        return GetStringFormatArgs(id, list);
    }
    // A text that names a missing argument is logged as a table error and shown unformatted.
    static std::string GetStringFormatArgs(const std::string& id, std::span<const FormatArg> parameters);

    // An entry of the current locale's asset table ("Font" -> a font file name); null when absent.
    static const std::string* GetAsset(const std::string& entry);

    static engine::Signal<>& LocaleChanged();  // after a controller registers with its tables

    const std::string& Locale() const { return locale; }
    const StringTable& Strings() const { return strings; }
    const StringTable& Assets() const { return assets; }

private:
    static LanguageController* Instance();
    const std::string* Lookup(const std::string& id) const;
    void Load(const std::filesystem::path& root, const std::string& chosen);

    std::string locale;
    StringTable strings;
    StringTable assets;
    mutable std::set<std::string> reportedMissing;
};
