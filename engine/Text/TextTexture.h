#pragma once
// TextTexture: one line of text drawn into an RGBA texture, for text that lives in the world
// (a number plate) rather than on a canvas. The line is centred; a line too wide for the
// texture is drawn at the largest size that fits, so it is never cut.
#include <memory>
#include <string_view>

#include "engine/Render/Texture2D.h"
#include "engine/Text/Font.h"

namespace engine {

struct TextTextureSettings {
    int width = 256;   // pixels
    int height = 64;
    int fontSize = 40;  // the largest size used
    Color color = Color::Black();
    Color background = Color::White();
};

class TextTexture {
public:
    // A new texture of the settings' size: background, then the line blended over it.
    static std::shared_ptr<Texture2D> Render(Font& font, std::string_view text, const TextTextureSettings& settings);
    static int FittingSize(Font& font, std::string_view text, const TextTextureSettings& settings);
};

}  // namespace engine
