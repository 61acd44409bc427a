#pragma once
// UiOccluders: the screen rects the UI hides wholly, so a renderer can leave the world's pixels
// under them unshaded (a menu over the world on a phone hides most of it). Only opaque quads
// count (UiQuad::opaque), cut to their clip and shrunk to the pixels they cover wholly, so an
// edge pixel the quad only partly covers still shows the world.
#include <vector>

#include "engine/Render/DrawList.h"

namespace engine {

void FindUiOccluders(const std::vector<UiQuad>& quads, std::vector<PixelRect>& out);  // out is cleared first

}  // namespace engine
