#include "UI/LocalizedFont.h"

#include "Localization/LanguageController.h"

void LocalizedFont::Awake() { text = GetComponent<engine::UI::Text>(); }

// Subscribed while enabled only, so enabling again never stacks handlers.
void LocalizedFont::OnEnable() {
    subscription = LanguageController::LocaleChanged().Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedFont::OnDisable() { subscription.Reset(); }

void LocalizedFont::FontChanged(const std::shared_ptr<engine::Font>& value) {
    if (!value || !text) return;
    text->font = value;
    fontChanges.Raise();
}
