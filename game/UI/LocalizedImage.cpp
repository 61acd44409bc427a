/*
 * Puts a sprite on the image found in Awake; null keeps the current one.
 */
#include "game/UI/LocalizedImage.h"

void LocalizedImage::Awake() { image = GetComponent<engine::UI::Image>(); }

void LocalizedImage::Sprite(const std::shared_ptr<const engine::UI::Sprite>& value) {
    if (value && image) image->sprite = value;
}
