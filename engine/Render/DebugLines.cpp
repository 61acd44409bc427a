/*
 * Collects debug lines in a list held by the current context until TakeFrame hands them over.
 */
#include "engine/Render/DebugLines.h"

#include "engine/Core/Context.h"

namespace engine {
namespace {

struct DebugLineState {
    std::vector<DebugLine> lines;
};

DebugLineState& State() { return Context::Current().Get<DebugLineState>(); }

}  // namespace

void DebugLines::Draw(const glm::vec3& start, const glm::vec3& end, const Color& color) {
    State().lines.push_back({start, end, color});
}

std::vector<DebugLine> DebugLines::TakeFrame() {
    std::vector<DebugLine> taken;
    // Swapping with an empty vector moves the lines out without copying and leaves the list empty
    // for the next frame.
    taken.swap(State().lines);
    return taken;
}

size_t DebugLines::Pending() { return State().lines.size(); }

}  // namespace engine
