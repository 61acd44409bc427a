/*
 * Cuts the quad list into runs by comparing texture and clip, keeping the draw order, so matching
 * quads with a different one between them stay apart. Splitting and counting must share the same
 * test, or their results would disagree.
 */
#include "engine/Render/UiBatch.h"

namespace engine {

bool SameUiBatch(const UiQuad& a, const UiQuad& b) {
    if (a.texture != b.texture || a.clipped != b.clipped) return false;
    // Without clipping the rectangles are not compared, so differing values there do not split a
    // batch.
    if (!a.clipped) return true;
    return a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
           a.clip.height == b.clip.height;
}

void SplitUiBatches(const std::vector<UiQuad>& quads, std::vector<UiBatch>& out) {
    out.clear();
    for (size_t i = 0; i < quads.size(); ++i) {
        // Textures A, A, B, A with equal clips give first/count pairs 0/2, 2/1 and 3/1.
        if (out.empty() || !SameUiBatch(quads[out.back().first], quads[i])) out.push_back(UiBatch{i, 0});
        ++out.back().count;
    }
}

size_t CountUiBatches(const std::vector<UiQuad>& quads) {
    size_t batches = 0;
    for (size_t i = 0; i < quads.size(); ++i)
        if (i == 0 || !SameUiBatch(quads[i - 1], quads[i])) ++batches;
    return batches;
}

}  // namespace engine
