#pragma once
// UiBatch: how the UI layer splits into draws. A back end draws one batch per run of consecutive
// quads that share a texture and a clip, so the split is part of the draw list's contract and the
// headless renderer counts the same batches the window draws.
#include <cstddef>
#include <vector>

#include "engine/Render/DrawList.h"

namespace engine {

struct UiBatch {
    size_t first = 0;  // index of the first quad in DrawList::ui
    size_t count = 0;  // quads in the batch
};

bool SameUiBatch(const UiQuad& a, const UiQuad& b);                    // same texture and clip
void SplitUiBatches(const std::vector<UiQuad>& quads, std::vector<UiBatch>& out);  // out is cleared first
size_t CountUiBatches(const std::vector<UiQuad>& quads);

}  // namespace engine
