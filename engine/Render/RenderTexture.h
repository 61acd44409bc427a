#pragma once
// RenderTexture: a GPU colour (+ optional depth) target a camera pass can draw into and a
// material or UI quad can sample afterwards. Headless it has a size and nothing else.
#include "engine/Render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool depth = true) : Texture(width, height), hasDepth(depth) {}
    bool HasDepth() const { return hasDepth; }

private:
    bool hasDepth;
};

}  // namespace engine
