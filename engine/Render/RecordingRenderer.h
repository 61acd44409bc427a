#pragma once
// RecordingRenderer: the headless renderer. It keeps the last frame and counts what it would
// have drawn; ReadPixels gives a flat image in the first pass's clear colour.
#include "engine/Render/RenderStats.h"
#include "engine/Render/Renderer.h"

namespace engine {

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
