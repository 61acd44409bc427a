#include "game/UI/LocalizedImage.h"

#include "game/UI/Documents/DocumentSprites.h"

void LocalizedImage::Refresh() {
    const std::string* name = LocalizedAssets::SpriteName(sprite);
    Sprite(name ? DocumentSprites::Get(*name) : nullptr);
}

void LocalizedImage::Awake() { image = GetComponent<engine::UI::Image>(); }

void LocalizedImage::Sprite(const std::shared_ptr<const engine::UI::Sprite>& value) {
    if (value && image) image->sprite = value;
}
