#include "engine/Render/UiBatch.h"

#include "engine/Render/Texture2D.h"

namespace engine {

namespace {

bool SameClip(const UiQuad& a, const UiQuad& b) {
    if (a.clipped != b.clipped) return false;
    if (!a.clipped) return true;
    return a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
           a.clip.height == b.clip.height;
}

// Adds quad i to the open batch when its clip matches and its kind of texture is free or the same;
// else opens a batch with it. True when it opened one.
bool Add(const std::vector<UiQuad>& quads, size_t i, bool open, UiBatch& batch) {
    const UiQuad& quad = quads[i];
    if (open && SameClip(quads[batch.first], quad)) {
        const UiQuad& last = quads[batch.first + batch.count - 1];
        if (last.texture == quad.texture) {  // the common case: no need to look at the texture
            ++batch.count;
            return false;
        }
        size_t& slot = IsCoverageQuad(quad) ? batch.coverage : batch.colour;
        if (slot == UiBatch::None || quads[slot].texture == quad.texture) {
            if (slot == UiBatch::None) slot = i;
            ++batch.count;
            return false;
        }
    }
    batch = UiBatch{i, 1};
    (IsCoverageQuad(quad) ? batch.coverage : batch.colour) = i;
    return true;
}

}  // namespace

bool IsCoverageQuad(const UiQuad& quad) {
    const auto* pixels = dynamic_cast<const Texture2D*>(quad.texture.get());
    return pixels && pixels->Format() == TextureFormat::Alpha8;
}

bool SameUiBatch(const UiQuad& a, const UiQuad& b) { return a.texture == b.texture && SameClip(a, b); }

void SplitUiBatches(const std::vector<UiQuad>& quads, std::vector<UiBatch>& out) {
    out.clear();
    UiBatch batch;
    for (size_t i = 0; i < quads.size(); ++i) {
        if (Add(quads, i, !out.empty(), batch)) out.push_back(batch);
        else out.back() = batch;
    }
}

size_t CountUiBatches(const std::vector<UiQuad>& quads) {
    size_t batches = 0;
    UiBatch batch;
    for (size_t i = 0; i < quads.size(); ++i)
        if (Add(quads, i, batches > 0, batch)) ++batches;
    return batches;
}

}  // namespace engine
