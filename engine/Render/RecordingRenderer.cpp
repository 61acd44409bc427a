#include "engine/Render/RecordingRenderer.h"

#include "engine/Core/Log.h"
#include "engine/Render/UiBatch.h"

namespace engine {
namespace {

size_t TrianglesOf(const MeshDraw& draw) {
    if (!draw.mesh) return 0;
    if (draw.subMesh >= 0) return draw.mesh->GetTriangles(draw.subMesh).size() / 3;
    return draw.mesh->IndexCount() / 3;
}

int DrawCallsOf(const MeshDraw& draw) {
    if (!draw.mesh || draw.mesh->VertexCount() == 0) return 0;
    int calls = 0;
    for (int s = 0; s < draw.mesh->SubMeshCount(); ++s)
        if ((draw.subMesh < 0 || draw.subMesh == s) && !draw.mesh->GetTriangles(s).empty()) ++calls;
    return calls;
}

}  // namespace

bool RecordingRenderer::Init() {
    initialized = true;
    return true;
}

void RecordingRenderer::Shutdown() { initialized = false; }

void RecordingRenderer::Render(const DrawList& frame) {
    if (!initialized) Log::Warning("RENDER: Render before Init; recording anyway");
    last = frame;
    stats = {};
    stats.passes = static_cast<int>(frame.passes.size());
    for (const auto& pass : frame.passes) {
        stats.meshDraws += static_cast<int>(pass.meshes.size());
        for (const auto& draw : pass.meshes) {
            stats.triangles += TrianglesOf(draw);
            stats.drawCalls += DrawCallsOf(draw);
        }
        stats.debugLines += static_cast<int>(pass.lines.size());
        stats.drawCalls += pass.lines.empty() ? 0 : 1;
    }
    stats.uiQuads = static_cast<int>(frame.ui.size());
    for (const auto& quad : frame.ui) stats.textQuads += quad.isText ? 1 : 0;
    stats.uiBatches = static_cast<int>(CountUiBatches(frame.ui));
    stats.drawCalls += stats.uiBatches;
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
