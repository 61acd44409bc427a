#include "game/Scenes/Textures/TextureGenerator.h"

engine::Bitmap TextureGenerator::Generate(int size, uint32_t seed) const {
    return PaintPixels(size, seed, [this](float u, float v, const TextureNoise& noise) { return Paint(u, v, noise); });
}

engine::Bitmap TextureGenerator::EmptyOfSize(int size) {
    engine::Bitmap image;
    if (size <= 0) return image;
    image.width = size;
    image.height = size;
    image.rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    return image;
}
