#include "UI/LocalizedImage.h"

#include "Localization/LanguageController.h"

void LocalizedImage::Awake() { image = GetComponent<engine::UI::Image>(); }

// Subscribed while enabled only, so enabling again never stacks handlers.
void LocalizedImage::OnEnable() {
    subscription = LanguageController::LocaleChanged().Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedImage::OnDisable() { subscription.Reset(); }

void LocalizedImage::Sprite(const std::shared_ptr<const engine::UI::Sprite>& value) {
    if (value && image) image->sprite = value;
}
