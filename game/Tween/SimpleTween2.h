#pragma once
// SimpleTween2: a small tween a component keeps as a field and plays on a host component.
//
// It runs its definitions from their start to their end values over `duration`, after `delay`,
// `loops` times (PingPong runs every odd loop backwards), with `easeFunction` on the overall
// progress. It advances with the scaled frame time, once per frame of its host, and stops
// without OnComplete when the host is deactivated or destroyed.
//
//     door.animations.push_back(open);  door.duration = 0.4f;
//     done = door.OnComplete.Subscribe([this] { ... });
//     door.Play(*this);
#include <memory>
#include <vector>

#include "game/Tween/AnimationDef.h"
#include "game/Tween/Easings.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class TweenPlayback;

enum class LoopType : int { Repeat = 0, PingPong = 1 };

class SimpleTween2 {
public:
    float duration = 0.0f;  // seconds per loop
    float delay = 0.0f;     // seconds before the first loop (Play only)
    Easings::Functions easeFunction = Easings::Functions::Linear;
    LoopType loopType = LoopType::Repeat;
    int loops = 1;          // Play stores anything below 2 as 1
    std::vector<AnimationDef> animations;
    engine::Signal<float> OnUpdate;  // every step, with the progress after easeFunction
    engine::Signal<> OnComplete;     // once, after the last loop; not after Stop or a lost host

    SimpleTween2();
    ~SimpleTween2();  // a run still going on a host ends at its next frame
    SimpleTween2(const SimpleTween2&) = delete;
    SimpleTween2& operator=(const SimpleTween2&) = delete;

    // --- Playing ------------------------------------------------------------------------------
    // Does nothing at all while the host is inactive or disabled. A run in progress restarts.
    // The first step (progress 0) is applied inside the call.
    void Play(engine::Component& host);
    void PlayReversed(engine::Component& host);  // from 1 to 0, without the delay
    void Stop();                                 // without OnComplete

    void Step(float p);  // OnUpdate(p), then every definition with a flag
    void RefreshAnimations();  // Setup on every definition

    // --- State --------------------------------------------------------------------------------
    // True from Play to the end or Stop; stays true when the host went away mid-run.
    bool animInProgress() const { return inProgress; }
    bool HasRunningRoutine() const { return playback != nullptr; }
    engine::Component* host() const { return hostComponent.get(); }

private:
    friend class TweenPlayback;
    void Start(engine::Component& host, float start, float end, bool withDelay);
    void FinishRun();  // the playback ran its last loop

    std::shared_ptr<TweenPlayback> playback;  // null when none
    engine::Ref<engine::Component> hostComponent;
    bool inProgress = false;
};
