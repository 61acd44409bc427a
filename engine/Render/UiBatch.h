#pragma once
// UiBatch: how the UI layer splits into draws. A back end draws one batch per run of consecutive
// quads that share a clip and at most two textures: one coverage texture (Alpha8: glyphs, tinted
// shapes) and one other (colour images, render textures, or none for plain colour). The split is
// part of the draw list's contract, so the headless renderer counts the same batches the window
// draws.
#include <cstddef>
#include <vector>

#include "engine/Render/DrawList.h"

namespace engine {

struct UiBatch {
    static constexpr size_t None = static_cast<size_t>(-1);

    size_t first = 0;      // index of the first quad in DrawList::ui
    size_t count = 0;      // quads in the batch
    size_t colour = None;  // a quad of the batch drawn from its colour texture, if any
    size_t coverage = None;  // a quad of the batch drawn from its coverage texture, if any
};

bool IsCoverageQuad(const UiQuad& quad);                                // its texture is Alpha8
bool SameUiBatch(const UiQuad& a, const UiQuad& b);                    // same texture and clip
void SplitUiBatches(const std::vector<UiQuad>& quads, std::vector<UiBatch>& out);  // out is cleared first
size_t CountUiBatches(const std::vector<UiQuad>& quads);

}  // namespace engine
