/*
 * Ties Refresh to the language-change signal for as long as the component is enabled.
 */
#include "game/UI/LocalizedComponent.h"

#include "game/Localization/LanguageController.h"

void LocalizedComponent::OnEnable() {
    subscription = LanguageController::LocaleChanged().Subscribe([this] { Refresh(); });
    // Catches up with a language change made while the component was disabled.
    Refresh();
}

void LocalizedComponent::OnDisable() { subscription.Reset(); }
