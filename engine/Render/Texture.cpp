/*
 * Clamps negative sizes to 0 before a subclass sizes its storage from them.
 */
#include "engine/Render/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height) : width(std::max(width, 0)), height(std::max(height, 0)) {}

}  // namespace engine
