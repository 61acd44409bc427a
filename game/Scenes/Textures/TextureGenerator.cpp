#include "game/Scenes/Textures/TextureGenerator.h"

engine::Bitmap TextureGenerator::Generate(int size, uint32_t seed) const {
    engine::Bitmap image;
    if (size <= 0) return image;
    image.width = size;
    image.height = size;
    image.rgba.resize(static_cast<size_t>(size) * size * 4);
    const TextureNoise noise(seed);
    const float step = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        // Bitmap rows run top to bottom, texture v runs up.
        const float v = 1.0f - (static_cast<float>(y) + 0.5f) * step;
        for (int x = 0; x < size; ++x) {
            const engine::Color c = Paint((static_cast<float>(x) + 0.5f) * step, v, noise);
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = engine::ToByte(c.r);
            p[1] = engine::ToByte(c.g);
            p[2] = engine::ToByte(c.b);
            p[3] = engine::ToByte(c.a);
        }
    }
    return image;
}

engine::Color TextureGenerator::Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Color TextureGenerator::Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
