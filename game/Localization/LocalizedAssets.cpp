#include "game/Localization/LocalizedAssets.h"

#include <map>

#include "game/Localization/LanguageController.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/UI/Text.h"

namespace {

struct LocalizedFontCache {
    std::map<std::string, std::shared_ptr<engine::Font>> byFile;  // null: tried and failed
};

// Content names a file, never a path: nothing outside the font folder is read.
bool IsPlainFileName(const std::string& name) {
    // Refusing a leading dot rules out ".." as well as hidden files, and refusing both slashes
    // rules out any folder part.
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

const std::string* LocalizedAssets::Value(const LocalizedAssetReference& reference) {
    // Only the asset table is served; a reference to another table counts as absent.
    if (reference.table != LanguageController::AssetTableName) return nullptr;
    return LanguageController::GetAsset(reference.entry);
}

std::shared_ptr<engine::Font> LocalizedAssets::Font(const LocalizedAssetReference& reference) {
    const std::string* file = Value(reference);
    if (!file) return nullptr;
    // Must run before the name is joined to FontFolder, since the text comes from a table file.
    if (!IsPlainFileName(*file)) {
        engine::Log::Warning("LOC: font \"" + *file + "\" of entry \"" + reference.entry +
                             "\" is not a file name; ignored");
        return nullptr;
    }
    if (*file == "DejaVuSans.ttf") return engine::UI::Text::DefaultFont();  // one atlas for the common case
    auto& cache = engine::Context::Current().Get<LocalizedFontCache>().byFile;
    // A stored null is a hit too, so a broken font is neither read nor reported again.
    if (auto it = cache.find(*file); it != cache.end()) return it->second;
    std::string error;
    auto font = engine::Font::Load(FontFolder + *file, &error);
    if (!font) engine::Log::Warning("LOC: font \"" + *file + "\" cannot be loaded (" + error + "); labels keep theirs");
    // Stored even when loading failed, which is what makes the null entries.
    cache[*file] = font;
    return font;
}

const std::string* LocalizedAssets::SpriteName(const LocalizedAssetReference& reference) { return Value(reference); }
