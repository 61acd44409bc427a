#include "game/Localization/LanguageController.h"

#include <memory>

#include "game/Localization/CompositeFormatter.h"
#include "game/Localization/LocaleSelection.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"

namespace {
constexpr const char* NotInitialized = "{NOT_INITIALIZED}";
constexpr const char* IdEmpty = "{ID_EMPTY}";

// The signal lives beside the controller, not in it, so listeners can connect before Init and stay
// connected after Shutdown.
struct LanguageControllerState {
    std::unique_ptr<LanguageController> instance;
    engine::Signal<> localeChanged;
};
LanguageControllerState& State() { return engine::Context::Current().Get<LanguageControllerState>(); }

std::string Missing(const std::string& id) { return "{" + id + "}"; }
}  // namespace

LanguageController* LanguageController::Instance() { return State().instance.get(); }

bool LanguageController::Init(const std::filesystem::path& localizationRoot) {
    return Init(localizationRoot, LocaleSelection::SystemLanguage());
}

bool LanguageController::Init(const std::filesystem::path& localizationRoot, const std::string& requestedLocale) {
    LanguageControllerState& state = State();
    // Tested before any file is read, so a second call costs nothing and raises no signal.
    if (state.instance) return false;  // the first controller stays; a later one removes itself
    auto controller = std::make_unique<LanguageController>();
    const std::string chosen =
        LocaleSelection::Choose(requestedLocale, LocaleSelection::AvailableLocales(localizationRoot));
    controller->Load(localizationRoot, chosen);
    // Registration has to precede the signal, because listeners that call GetString from their
    // handler would otherwise still get the not-initialized text. The true returned below says
    // that this call registered the controller, not that each table loaded.
    state.instance = std::move(controller);
    state.localeChanged.Raise();
    return true;
}

void LanguageController::Load(const std::filesystem::path& root, const std::string& chosen) {
    locale = chosen;
    // The second condition avoids loading the fallback twice when it was the chosen locale and
    // failed.
    if (!strings.Load(root / locale / (std::string(StringTableName) + ".json")) && locale != LocaleSelection::Fallback) {
        engine::Log::Warning("LOC: falling back to \"" + std::string(LocaleSelection::Fallback) + "\"");
        locale = LocaleSelection::Fallback;
        strings.Load(root / locale / (std::string(StringTableName) + ".json"));
    }
    // Uses locale as it stands after a fallback, so texts and assets come from the same language.
    assets.Load(root / locale / (std::string(AssetTableName) + ".json"));
    engine::Log::Info("LOC: locale \"" + locale + "\", " + std::to_string(strings.Size()) + " texts");
}

engine::Signal<>& LanguageController::LocaleChanged() { return State().localeChanged; }

const std::string* LanguageController::Lookup(const std::string& id) const {
    const std::string* text = strings.Find(id);
    // insert reports whether the key is new, so a label asking every frame logs once. The set
    // belongs to the controller, so a new one after Shutdown reports afresh.
    if (!text && reportedMissing.insert(id).second)
        engine::Log::Warning("LOC: no text \"" + id + "\" in locale \"" + locale + "\"; shown as " + Missing(id));
    return text;
}

void LanguageController::Shutdown() { State().instance.reset(); }

bool LanguageController::IsInitialized() { return Instance() != nullptr; }

std::string LanguageController::CurrentLocale() {
    const LanguageController* controller = Instance();
    return controller ? controller->locale : std::string();
}

std::string LanguageController::GetString(const std::string& id) {
    const LanguageController* controller = Instance();
    // The order matters: without a controller even an empty id gives the not-initialized text.
    if (!controller) return NotInitialized;
    if (id.empty()) return IdEmpty;
    const std::string* text = controller->Lookup(id);
    return text ? *text : Missing(id);
}

bool LanguageController::HasString(const std::string& id) {
    const LanguageController* controller = Instance();
    return controller && controller->strings.Find(id) != nullptr;
}

std::string LanguageController::GetStringFormatArgs(const std::string& id, std::span<const FormatArg> parameters) {
    const LanguageController* controller = Instance();
    if (!controller) return NotInitialized;
    if (id.empty()) return IdEmpty;
    const std::string* text = controller->Lookup(id);
    if (!text) return Missing(id);
    std::string error;
    // A bad format is a fault of the table, so the player sees the raw text with its items, and
    // the log names the key, the locale and the reason.
    if (auto formatted = CompositeFormatter::TryFormat(*text, parameters, &error)) return *formatted;
    engine::Log::Error("LOC: text \"" + id + "\" of locale \"" + controller->locale + "\": " + error);
    return *text;
}

const std::string* LanguageController::GetAsset(const std::string& entry) {
    const LanguageController* controller = Instance();
    return controller ? controller->assets.Find(entry) : nullptr;
}
