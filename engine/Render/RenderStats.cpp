#include "engine/Render/RenderStats.h"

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

RenderStats RenderStats::Of(const DrawList& frame) {
    RenderStats stats;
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
    return stats;
}

}  // namespace engine
