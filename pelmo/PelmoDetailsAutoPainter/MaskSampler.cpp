#include "pelmo/PelmoDetailsAutoPainter/MaskSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/Texture2D.h"

namespace Korvane::Pelmo {

namespace {

int WrapOrClamp(int i, int size, engine::WrapMode mode) {
    if (i >= 0 && i < size) return i;  // the usual case, without a division
    if (mode == engine::WrapMode::Clamp) return std::clamp(i, 0, size - 1);
    const int m = i % size;
    return m < 0 ? m + size : m;
}

}  // namespace

float MaskSampler::Sample(const engine::Texture2D& texture, glm::vec2 uv, PelmoDetailsAutoPainter::TextureChannelType channel) {
    using Type = PelmoDetailsAutoPainter::TextureChannelType;
    if (&texture != m_Texture || uv != m_Uv) Find(texture, uv);
    switch (channel) {
    case Type::Red: case Type::Green: case Type::Blue: case Type::Alpha: return Channel(static_cast<int>(channel));
    case Type::Black: return 1 - (Channel(0) + Channel(1) + Channel(2));
    }
    return PelmoDetailsAutoPainter::GetChannel(engine::Color::Clear(), channel);  // throws, as for any colour
}

void MaskSampler::Find(const engine::Texture2D& texture, glm::vec2 uv) {
    m_Texture = &texture;
    m_Uv = uv;
    std::fill(std::begin(m_Corners), std::end(m_Corners), nullptr);
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0 || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return;
    const float fx = uv.x * static_cast<float>(w) - 0.5f, fy = (1 - uv.y) * static_cast<float>(h) - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    m_Tx = fx - x0f;
    m_Ty = fy - y0f;
    const int x0 = static_cast<int>(std::clamp(x0f, -1e6f, 1e6f)), y0 = static_cast<int>(std::clamp(y0f, -1e6f, 1e6f));
    const auto& bytes = texture.Pixels();  // read in place: this runs per cell and rule
    auto pixel = [&](int x, int y) {
        return &bytes[(static_cast<size_t>(WrapOrClamp(y, h, texture.wrapMode)) * static_cast<size_t>(w) +
                       static_cast<size_t>(WrapOrClamp(x, w, texture.wrapMode))) * 4];
    };
    m_Corners[0] = pixel(x0, y0);
    m_Corners[1] = pixel(x0 + 1, y0);
    m_Corners[2] = pixel(x0, y0 + 1);
    m_Corners[3] = pixel(x0 + 1, y0 + 1);
}

float MaskSampler::Channel(int k) const {
    if (!m_Corners[0]) return 0.0f;
    const float top = static_cast<float>(m_Corners[0][k]) * (1 - m_Tx) + static_cast<float>(m_Corners[1][k]) * m_Tx;
    const float bottom = static_cast<float>(m_Corners[2][k]) * (1 - m_Tx) + static_cast<float>(m_Corners[3][k]) * m_Tx;
    return (top * (1 - m_Ty) + bottom * m_Ty) / 255.0f;
}

}  // namespace Korvane::Pelmo
