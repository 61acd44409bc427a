#include "engine/Render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

Texture2D::Texture2D(int width, int height, Color fill, TextureFormat format)
    : Texture(width, height),
      format(format),
      pixels(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * static_cast<size_t>(BytesPerPixel())) {
    Fill(fill);
}

Texture2D::Texture2D(int width, int height, Painter painter) : Texture(width, height), painter(std::move(painter)) {
    if (!this->painter) pixels.assign(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4, 0);
}

void Texture2D::Paint() const {
    pixels = painter();
    painter = nullptr;
    pixels.resize(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4, 0);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (width == 0 || height == 0) return Color::Clear();
    Painted();
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    if (format == TextureFormat::Alpha8) return Color::FromBytes(255, 255, 255, pixels[at]);
    const uint8_t* p = &pixels[at * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    Painted();
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    if (format == TextureFormat::Alpha8) {
        pixels[at] = ToByte(color.a);
        return;
    }
    uint8_t* p = &pixels[at * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture2D::Fill(Color color) {
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const auto size = static_cast<size_t>(BytesPerPixel());
    const uint8_t* bytes = format == TextureFormat::Alpha8 ? &rgba[3] : rgba;
    if (painter) {  // every pixel is replaced: the painting is not needed
        painter = nullptr;
        pixels.resize(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * size);
    }
    if (!pixels.empty()) {
        // One pixel, then doubling copies: atlas pages are megabytes.
        std::memcpy(pixels.data(), bytes, size);
        for (size_t done = size; done < pixels.size(); done *= 2)
            std::memcpy(pixels.data() + done, pixels.data(), std::min(done, pixels.size() - done));
    }
    Touch();
}

void Texture2D::Grow(int newWidth, int newHeight) {
    Painted();
    newWidth = std::max(newWidth, width);
    newHeight = std::max(newHeight, height);
    if (newWidth == width && newHeight == height) return;
    const auto bpp = static_cast<size_t>(BytesPerPixel());
    std::vector<uint8_t> grown(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * bpp, 0);
    const size_t oldRow = static_cast<size_t>(width) * bpp, newRow = static_cast<size_t>(newWidth) * bpp;
    for (int y = 0; y < height; ++y)
        std::memcpy(grown.data() + static_cast<size_t>(y) * newRow, pixels.data() + static_cast<size_t>(y) * oldRow, oldRow);
    pixels = std::move(grown);
    width = newWidth;
    height = newHeight;
    Touch();
}

}  // namespace engine
