#include "engine/Render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

Texture2D::Texture2D(int width, int height, Color fill)
    : Texture(width, height), pixels(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4) {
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
    if (painter) Paint();
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    if (painter) Paint();
    uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture2D::Fill(Color color) {
    const uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (painter) {  // every pixel is replaced: the painting is not needed
        painter = nullptr;
        pixels.resize(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4);
    }
    if (!pixels.empty()) {
        // One pixel, then doubling copies: atlas pages are megabytes.
        std::memcpy(pixels.data(), bytes, 4);
        for (size_t done = 4; done < pixels.size(); done *= 2)
            std::memcpy(pixels.data() + done, pixels.data(), std::min(done, pixels.size() - done));
    }
    Touch();
}

}  // namespace engine
