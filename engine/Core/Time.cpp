/*
 * Advances a real clock and a scaled clock from the same frame step, both kept in the current
 * Context.
 */
#include "engine/Core/Time.h"

#include <algorithm>

#include "engine/Core/Context.h"

namespace engine {

namespace {
struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float time = 0.0f;
    float unscaledTime = 0.0f;
    float scale = 1.0f;
    int64_t frames = 0;
};
TimeState& State() { return Context::Current().Get<TimeState>(); }
}  // namespace

float Time::deltaTime() { return State().delta; }
float Time::unscaledDeltaTime() { return State().unscaledDelta; }
float Time::time() { return State().time; }
float Time::unscaledTime() { return State().unscaledTime; }
float Time::timeScale() { return State().scale; }
// Takes effect at the next BeginFrame; the current delta stays as computed.
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
int64_t Time::frameCount() { return State().frames; }

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = State();
    // A negative step counts as zero, so neither clock runs backwards. At scale 0.5 a step of 0.02
    // adds 0.01 to time and 0.02 to unscaledTime.
    s.unscaledDelta = std::max(0.0f, unscaledDelta);
    s.delta = s.unscaledDelta * s.scale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    ++s.frames;
}

}  // namespace engine
