#include "engine/Render/RecordingRenderer.h"

#include "engine/Core/Log.h"

namespace engine {

bool RecordingRenderer::Init() {
    initialized = true;
    return true;
}

void RecordingRenderer::Shutdown() { initialized = false; }

void RecordingRenderer::Render(const DrawList& frame) {
    if (!initialized) Log::Warning("RENDER: Render before Init; recording anyway");
    last = frame;
    stats = RenderStats::Of(frame);
    ++frames;
}

Bitmap RecordingRenderer::ReadPixels(const RenderTexture* target) {
    Bitmap image;
    image.width = target ? target->Width() : last.screenWidth;
    image.height = target ? target->Height() : last.screenHeight;
    Color fill = Color::Black();
    for (const auto& pass : last.passes) {
        if (pass.camera.target.get() == target && pass.camera.clear) {
            fill = pass.camera.clearColor;
            break;
        }
    }
    const uint8_t bytes[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), 255};
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = bytes[i % 4];
    return image;
}

}  // namespace engine
