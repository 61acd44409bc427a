/*
 * Resolves the label's key and font again on each Refresh and writes both to the text found in
 * Awake.
 */
#include "game/UI/LocalizedTMP.h"

#include "game/Localization/LanguageController.h"
#include "engine/Scene/SceneObject.h"

engine::Signal<>& LocalizedTMP::LanguageChanged() { return LanguageController::LocaleChanged(); }

void LocalizedTMP::Awake() {
    text = GetComponent<engine::UI::Text>();
    // The key must be read before the first Refresh, which replaces the label's text with the
    // translation.
    if (stringID.empty() && text) stringID = text->text();
}

void LocalizedTMP::Refresh() {
    FontChanged(LocalizedAssets::Font(font));
    UpdateString(LanguageController::GetString(stringID));
}

void LocalizedTMP::UpdateString(const std::string& value) {
    if (text) text->SetText(value);
}

void LocalizedTMP::FontChanged(const std::shared_ptr<engine::Font>& value) {
    if (value && text) text->font = value;
}
