#pragma once
// RecordingRenderer: the headless renderer. It keeps the last frame and counts what it would
// have drawn; ReadPixels gives a flat image in the first pass's clear colour.
#include "engine/Render/Renderer.h"

namespace engine {

struct RenderStats {
    int passes = 0;
    int meshDraws = 0;
    size_t triangles = 0;
    int debugLines = 0;
    int uiQuads = 0;    // every UI quad, text included
    int textQuads = 0;  // glyphs among them
    int uiBatches = 0;  // UI draws: runs of quads with one texture and clip
    int drawCalls = 0;  // what a GL back end issues: non-empty sub-meshes, one per line set, UI batches
};

class RecordingRenderer final : public Renderer {
public:
    bool Init() override;
    void Shutdown() override;
    void Render(const DrawList& frame) override;
    Bitmap ReadPixels(const RenderTexture* target = nullptr) override;

    const DrawList& LastFrame() const { return last; }
    const RenderStats& LastStats() const { return stats; }
    int FrameCount() const { return frames; }
    bool IsInitialized() const { return initialized; }

private:
    DrawList last;
    RenderStats stats;
    int frames = 0;
    bool initialized = false;
};

}  // namespace engine
