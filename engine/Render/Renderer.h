#pragma once
// Renderer: the back-end seam for drawing. The engine fills a DrawList each frame and hands it
// over; a renderer translates it and never reaches back into the scene.
#include "engine/Image/Bitmap.h"
#include "engine/Render/DrawList.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual bool Init() = 0;                          // false when the back end cannot draw
    virtual void Shutdown() = 0;                      // frees every GPU resource; safe to call twice
    virtual void Render(const DrawList& frame) = 0;   // draws one frame (no buffer swap)
    // The pixels of the last frame, rows top to bottom: the screen, or a target of a pass.
    virtual Bitmap ReadPixels(const RenderTexture* target = nullptr) = 0;
};

}  // namespace engine
