/*
 * Converts between float channels and bytes; a byte survives the trip through FromBytes and
 * ToByte.
 */
#include "engine/Render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also NaN
    // Clamping comes before scaling, so infinity gives 255; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

}  // namespace engine
