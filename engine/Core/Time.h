#pragma once
// Time: the frame clock. The frame loop calls BeginFrame once per frame; everything else reads.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();          // scaled seconds of the last frame
    static float unscaledDeltaTime();  // real seconds of the last frame
    static float time();               // scaled seconds since start
    static float unscaledTime();       // real seconds since start
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();       // frames begun so far

    static void BeginFrame(float unscaledDelta);  // for the frame loop only
};

}  // namespace engine
