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

    // A size x size RGBA image; the same seed and size always give the same pixels. The
    // generators override it with the pixel loop bound to their own Paint.
    virtual engine::Bitmap Generate(int size, uint32_t seed) const;

protected:
    // The colour at (u, v) in 0..1 across the tile, u to the right and v up the image, in sRGB.
    virtual engine::Color Paint(float u, float v, const TextureNoise& noise) const = 0;

    // Calls paint(u, v, noise) for every pixel's centre; inlined into each generator's Generate,
    // so the pixel loop makes no call it cannot see.
    template <class PaintAt>
    static engine::Bitmap PaintPixels(int size, uint32_t seed, const PaintAt& paint);

    static engine::Color Mix(engine::Color a, engine::Color b, float t) {  // a at 0, b at 1
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static engine::Color Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }  // rgb times k

private:
    static engine::Bitmap EmptyOfSize(int size);
    // engine::ToByte's value, without its library call.
    static uint8_t ToByte(float channel) {
        if (!(channel > 0.0f)) return 0;  // also NaN
        const float scaled = (channel < 1.0f ? channel : 1.0f) * 255.0f;
        const int whole = static_cast<int>(scaled);
        return static_cast<uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));  // halves away from 0
    }
};

template <class PaintAt>
engine::Bitmap TextureGenerator::PaintPixels(int size, uint32_t seed, const PaintAt& paint) {
    engine::Bitmap image = EmptyOfSize(size);
    if (!image.IsValid()) return image;
    const TextureNoise noise(seed);
    const float step = 1.0f / static_cast<float>(size);
    uint8_t* p = image.rgba.data();
    for (int y = 0; y < size; ++y) {
        // Bitmap rows run top to bottom, texture v runs up.
        const float v = 1.0f - (static_cast<float>(y) + 0.5f) * step;
        for (int x = 0; x < size; ++x, p += 4) {
            const engine::Color c = paint((static_cast<float>(x) + 0.5f) * step, v, noise);
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    }
    return image;
}
