#pragma once
// Texture2D: pixels kept on the CPU, rows top to bottom. Apply() after editing pixels so the back
// end uploads the new content.
//
// RGBA32 holds four bytes a pixel. Alpha8 holds coverage only, one byte a pixel, and is sampled
// as white with that alpha: a quarter of the memory for text and tinted shapes.
// A texture may be made with a painter instead of pixels: it knows its size at once and runs the
// painter when its pixels are first read (by the back end's upload or any accessor), so a texture
// nothing draws costs no painting.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Render/Color.h"
#include "engine/Render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, Alpha8 };

class Texture2D : public Texture {
public:
    // Returns width * height * 4 bytes; a shorter or longer answer is cut or padded with clear.
    using Painter = std::function<std::vector<uint8_t>()>;

    // Negative sizes read as 0.
    Texture2D(int width, int height, Color fill = Color::White(), TextureFormat format = TextureFormat::RGBA32);
    Texture2D(int width, int height, Painter painter);  // RGBA32

    TextureFormat Format() const { return format; }
    int BytesPerPixel() const { return format == TextureFormat::Alpha8 ? 1 : 4; }
    Color GetPixel(int x, int y) const;           // clamped to the edge; transparent when empty
    void SetPixel(int x, int y, Color color);     // outside the texture: ignored; Alpha8 keeps the alpha
    void Fill(Color color);
    // Width * height * BytesPerPixel bytes; in a pixel the alpha is the last byte.
    std::vector<uint8_t>& Pixels() { return Painted(); }
    const std::vector<uint8_t>& Pixels() const { return Painted(); }
    void Apply() { Touch(); }                      // marks the pixels changed
    bool IsPainted() const { return !painter; }   // false until a painter's pixels are first read
    // Enlarges to width x height (never shrinks), the pixels kept at the top left and the new
    // ones transparent.
    void Grow(int newWidth, int newHeight);

private:
    std::vector<uint8_t>& Painted() const {
        if (painter) Paint();
        return pixels;
    }
    void Paint() const;

    TextureFormat format = TextureFormat::RGBA32;
    mutable std::vector<uint8_t> pixels;
    mutable Painter painter;
};

}  // namespace engine
