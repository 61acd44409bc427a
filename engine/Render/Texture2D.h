#pragma once
// Texture2D: RGBA8 pixels kept on the CPU, rows top to bottom. Apply() after editing pixels
// so the back end uploads the new content.
#include <cstdint>
#include <vector>

#include "engine/Render/Color.h"
#include "engine/Render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, Color fill = Color::White());  // negative sizes read as 0

    Color GetPixel(int x, int y) const;           // clamped to the edge; transparent when empty
    void SetPixel(int x, int y, Color color);     // outside the texture: ignored
    void Fill(Color color);
    std::vector<uint8_t>& Pixels() { return pixels; }  // width * height * 4 bytes
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    void Apply() { Touch(); }                      // marks the pixels changed

private:
    std::vector<uint8_t> pixels;
};

}  // namespace engine
