#pragma once
// RenderStats: what a frame's draw list costs a GL back end, counted from the list itself.
#include <cstddef>

#include "engine/Render/DrawList.h"

namespace engine {

struct RenderStats {
    int passes = 0;
    int meshDraws = 0;
    size_t triangles = 0;
    int debugLines = 0;
    int uiQuads = 0;    // every UI quad, text included
    int textQuads = 0;  // glyphs among them
    int uiBatches = 0;  // UI draws: runs of quads with one texture and clip
    // Draws the list asks for: non-empty sub-meshes, one per line set, UI batches. A GL back end
    // turns repeats of a mesh into one instanced draw and adds its shadow and depth passes.
    int drawCalls = 0;

    static RenderStats Of(const DrawList& frame);
};

}  // namespace engine
