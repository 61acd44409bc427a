#pragma once
// Sprite: a region of a Texture2D drawn by UI images, with an optional nine-slice border.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Texture2D.h"
#include "engine/UI/Rect.h"

namespace engine::UI {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                   // pixels in the texture, (x, y) the top-left corner
    glm::vec4 border{0.0f};      // pixels kept unstretched: left, bottom, right, top
    float pixelsPerUnit = 1.0f;  // texture pixels per UI unit at native size

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture2D> texture,
                                          glm::vec4 border = glm::vec4(0.0f));

    glm::vec2 uvMin() const;  // top-left of the region in uv (v down)
    glm::vec2 uvMax() const;  // bottom-right
    float unitScale() const;  // pixelsPerUnit, or 1 when it is not a positive number
    glm::vec2 NativeSize() const { return glm::vec2(rect.width, rect.height) / unitScale(); }
};

}  // namespace engine::UI
