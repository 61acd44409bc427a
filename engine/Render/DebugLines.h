#pragma once
// DebugLines: the engine's debug-line facility. Anything may add a line during a frame; the
// frame loop takes the frame's lines into its scene pass, so each line shows for one frame.
// Lines live in the current engine context.
#include <vector>

#include "engine/Render/DrawList.h"

namespace engine {

class DebugLines {
public:
    static void Draw(const glm::vec3& start, const glm::vec3& end, const Color& color = Color::White());
    static std::vector<DebugLine> TakeFrame();  // the lines drawn since the last call
    static size_t Pending();
};

}  // namespace engine
