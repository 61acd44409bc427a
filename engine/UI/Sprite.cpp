#include "engine/UI/Sprite.h"

#include <cmath>

namespace engine::UI {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture2D> texture, glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    if (texture) sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

float Sprite::unitScale() const { return std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f; }

glm::vec2 Sprite::uvMin() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0.0f, 0.0f};
    return {rect.x / texture->Width(), rect.y / texture->Height()};
}

glm::vec2 Sprite::uvMax() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {1.0f, 1.0f};
    return {rect.xMax() / texture->Width(), rect.yMax() / texture->Height()};
}

}  // namespace engine::UI
