#pragma once
// SpriteFactory: icons drawn as shapes at load, since the game ships no art files.
// Shapes are white on transparent with anti-aliased edges, so an Image's colour tints them.
// Each shape and size is drawn once per context and packed into the shared atlas; every call
// still returns a sprite of its own, so callers may change its fields.
#include <memory>

#include "engine/UI/Sprite.h"

namespace engine::UI {

class SpriteFactory {
public:
    static std::shared_ptr<Sprite> Solid(int size = 4);                           // opaque square
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius);  // nine-slice border = radius
    static std::shared_ptr<Sprite> Circle(int diameter);
    static std::shared_ptr<Sprite> Ring(int diameter, float thickness);
    static std::shared_ptr<Sprite> CheckMark(int size);
    static std::shared_ptr<Sprite> Cross(int size);
    static std::shared_ptr<Sprite> Triangle(int size);  // pointing right, for arrows
};

}  // namespace engine::UI
