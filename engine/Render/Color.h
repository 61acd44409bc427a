/*
 * Carries a colour as four plain floats that are multiplied channel by channel to tint. Nothing
 * here clamps, so values may leave 0..1 until ToByte brings them back.
 */
#pragma once
// Color: linear RGBA floats, 0..1 per channel.
#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    // Channels are passed by reference from a non-const method, so one visitor can read or
    // overwrite them.
    template <class V>
    void Visit(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

// 0..1 to a byte, rounded and clamped.
uint8_t ToByte(float channel);

}  // namespace engine
