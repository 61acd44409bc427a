#include "game/Tween/TweenPlayback.h"

#include "game/Tween/SimpleTween2.h"

TweenPlayback::TweenPlayback(SimpleTween2& tween, float start, float end, bool withDelay)
    : tween(&tween), start(start), end(end), withDelay(withDelay) {}

bool TweenPlayback::Begin() {
    if (!tween) return false;
    tween->Step(0.0f);  // always 0, also for a reversed run
    if (!tween) return false;
    if (withDelay && tween->delay > 0.0f) {
        phase = Phase::Delay;
        return true;
    }
    phase = Phase::Loops;
    return RunLoops();
}

bool TweenPlayback::Advance(float deltaSeconds) {
    if (!tween) return false;
    elapsed += deltaSeconds;
    if (phase == Phase::Delay) {
        if (elapsed < tween->delay) return true;
        phase = Phase::Loops;
        elapsed = 0.0f;  // the first loop starts in this same frame
    }
    return RunLoops();
}

bool TweenPlayback::RunLoops() {
    // Every step may stop or restart the tween through OnUpdate, so the run checks after each.
    while (tween && loop < tween->loops) {
        const bool backwards = loop % 2 == 1 && tween->loopType == LoopType::PingPong;
        const float from = backwards ? end : start;
        const float to = backwards ? start : end;
        if (elapsed < tween->duration) {
            tween->Step(Easings::Interpolate(from + (elapsed / tween->duration) * (to - from), tween->easeFunction));
            return tween != nullptr;
        }
        tween->Step(to);  // the raw end value, not eased
        ++loop;
        elapsed = 0.0f;
    }
    return Finish();
}

bool TweenPlayback::Finish() {
    if (!tween) return false;
    SimpleTween2& finished = *tween;
    tween = nullptr;
    finished.FinishRun();
    return false;
}
