#pragma once
// Texture2D: RGBA8 pixels kept on the CPU, rows top to bottom. Apply() after editing pixels
// so the back end uploads the new content. A texture may be made with a painter instead of
// pixels: it knows its size at once and runs the painter when its pixels are first read (by
// the back end's upload or any accessor), so a texture nothing draws costs no painting.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Render/Color.h"
#include "engine/Render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    // Returns width * height * 4 bytes; a shorter or longer answer is cut or padded with clear.
    using Painter = std::function<std::vector<uint8_t>()>;

    Texture2D(int width, int height, Color fill = Color::White());  // negative sizes read as 0
    Texture2D(int width, int height, Painter painter);

    Color GetPixel(int x, int y) const;           // clamped to the edge; transparent when empty
    void SetPixel(int x, int y, Color color);     // outside the texture: ignored
    void Fill(Color color);
    std::vector<uint8_t>& Pixels() { return Painted(); }  // width * height * 4 bytes
    const std::vector<uint8_t>& Pixels() const { return Painted(); }
    void Apply() { Touch(); }                      // marks the pixels changed
    bool IsPainted() const { return !painter; }   // false until a painter's pixels are first read

private:
    std::vector<uint8_t>& Painted() const {
        if (painter) Paint();
        return pixels;
    }
    void Paint() const;

    mutable std::vector<uint8_t> pixels;
    mutable Painter painter;
};

}  // namespace engine
