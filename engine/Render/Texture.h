#pragma once
// Texture: what a material or a UI quad samples; a Texture2D (CPU pixels) or a RenderTexture.
#include "engine/Render/RenderResource.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture : public RenderResource {
public:
    int Width() const { return width; }
    int Height() const { return height; }
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    Texture(int width, int height);
    int width;
    int height;
};

}  // namespace engine
