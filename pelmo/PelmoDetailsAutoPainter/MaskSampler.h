#pragma once
// MaskSampler: reads the rules' mask textures, bilinear, one channel at a time. The rules of one
// cell often read one texture at one point and differ only in the channel, so the texels around
// the last point are kept. Keep one only while the textures it read stay unchanged.
#include <cstdint>

#include <glm/vec2.hpp>

#include "pelmo/PelmoDetailsAutoPainter.h"

namespace engine {
class Texture2D;
}

namespace Korvane::Pelmo {

class MaskSampler {
public:
    // GetChannel of the texture's colour at uv: texel centres at half steps, tiled by its wrap
    // mode, v running up the texture. An empty texture or a point that is not finite reads clear.
    float Sample(const engine::Texture2D& texture, glm::vec2 uv, PelmoDetailsAutoPainter::TextureChannelType channel);

private:
    void Find(const engine::Texture2D& texture, glm::vec2 uv);
    float Channel(int k) const;  // k in [0, 4)

    const engine::Texture2D* m_Texture = nullptr;  // the texture and point the corners belong to
    glm::vec2 m_Uv{0.0f};
    const uint8_t* m_Corners[4] = {};  // null: reads clear
    float m_Tx = 0, m_Ty = 0;
};

}  // namespace Korvane::Pelmo
