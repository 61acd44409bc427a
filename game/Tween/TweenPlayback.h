#pragma once
// TweenPlayback: one run of a SimpleTween2 as a frame-by-frame state machine.
//
// Begin applies the first step and whatever else falls in the frame the run starts; Advance is
// called once per later frame with that frame's scaled delta. Both answer whether the run wants
// another frame. The first step of a loop falls in the frame the delay or the previous loop
// ends, and every loop ends with the exact end value. A cancelled run does nothing more.
class SimpleTween2;

class TweenPlayback {
public:
    TweenPlayback(SimpleTween2& tween, float start, float end, bool withDelay);

    bool Begin();
    bool Advance(float deltaSeconds);
    void Cancel() { tween = nullptr; }
    bool IsCancelled() const { return tween == nullptr; }

private:
    enum class Phase { Delay, Loops };
    bool RunLoops();  // steps the current loop; finishes loops whose time is up
    bool Finish();

    SimpleTween2* tween;
    float start;
    float end;
    bool withDelay;
    Phase phase = Phase::Delay;
    float elapsed = 0.0f;  // in the delay or the current loop
    int loop = 0;
};
