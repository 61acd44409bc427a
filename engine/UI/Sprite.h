#pragma once
// Sprite: a region of a Texture2D drawn by UI images, with an optional nine-slice border.
//
// Sprites of textures up to MaxPackedSide are packed: they keep their texture and rect as they
// are but draw from a copy in the shared atlas (engine::TextureAtlas), so images of many sprites
// batch into one draw. The copy follows edits of the texture's pixels (Apply); a sprite given
// another texture, or one set to repeat or to point filtering, draws from its own texture.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/AtlasRegion.h"
#include "engine/Render/Texture2D.h"
#include "engine/UI/Rect.h"

namespace engine::UI {

struct Sprite {
    static constexpr int MaxPackedSide = 512;

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                   // pixels in the texture, (x, y) the top-left corner
    glm::vec4 border{0.0f};      // pixels kept unstretched: left, bottom, right, top
    float pixelsPerUnit = 1.0f;  // texture pixels per UI unit at native size
    bool solidInside = false;    // every texel inside the border (the whole, without one) is opaque

    // The whole texture as one sprite, packed when it is small enough.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture2D> texture,
                                          glm::vec4 border = glm::vec4(0.0f));
    void UsePacked(std::shared_ptr<AtlasRegion> region);  // draws from this copy of its texture

    glm::vec2 uvMin() const;  // top-left of the region in uv (v down)
    glm::vec2 uvMax() const;  // bottom-right
    float unitScale() const;  // pixelsPerUnit, or 1 when it is not a positive number
    glm::vec2 NativeSize() const { return glm::vec2(rect.width, rect.height) / unitScale(); }

    // --- What the UI draws with ----------------------------------------------------------------
    std::shared_ptr<const Texture> DrawTexture() const;  // the atlas page when packed, else the texture
    glm::vec2 DrawUv(glm::vec2 pixel) const;             // a point of the texture in pixels (y down)
    bool IsPacked() const;

private:
    void FollowEdits() const;  // copies pixels edited since into the atlas

    mutable std::shared_ptr<AtlasRegion> packed;
    std::weak_ptr<Texture2D> packedFrom;
};

}  // namespace engine::UI
