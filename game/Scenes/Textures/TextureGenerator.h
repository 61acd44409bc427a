#pragma once
// TextureGenerator: paints one kind of surface in code. The name and version key the cached
// file, so raising the version after changing the painting makes every cache paint it again.
#include <cstdint>
#include <string>

#include "engine/Image/Bitmap.h"
#include "engine/Render/Color.h"
#include "game/Scenes/Textures/TextureNoise.h"

class TextureGenerator {
public:
    virtual ~TextureGenerator() = default;

    virtual std::string Name() const = 0;
    virtual int Version() const = 0;

    // A size x size RGBA image; the same seed and size always give the same pixels.
    engine::Bitmap Generate(int size, uint32_t seed) const;

protected:
    // The colour at (u, v) in 0..1 across the tile, u to the right and v up the image, in sRGB.
    virtual engine::Color Paint(float u, float v, const TextureNoise& noise) const = 0;

    static engine::Color Mix(engine::Color a, engine::Color b, float t);  // a at 0, b at 1
    static engine::Color Shade(engine::Color c, float k);                 // rgb times k
};
