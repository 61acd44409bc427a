#include "game/Tween/SimpleTween2.h"

#include "game/Tween/TweenPlayback.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"

namespace {

// The host's routine only paces the playback: one Advance per frame while the host lives.
engine::Routine Drive(std::shared_ptr<TweenPlayback> playback) {
    if (!playback->Begin()) co_return;
    while (true) {
        co_await engine::NextFrame{};
        if (!playback->Advance(engine::Time::deltaTime())) co_return;
    }
}

bool CanHost(const engine::Component& host) {
    return host.enabled() && host.sceneObject().activeInHierarchy();
}

}  // namespace

SimpleTween2::SimpleTween2() = default;

SimpleTween2::~SimpleTween2() {
    if (playback) playback->Cancel();
}

void SimpleTween2::Play(engine::Component& host) { Start(host, 0.0f, 1.0f, true); }

void SimpleTween2::PlayReversed(engine::Component& host) { Start(host, 1.0f, 0.0f, false); }

void SimpleTween2::Start(engine::Component& host, float start, float end, bool withDelay) {
    if (!CanHost(host)) return;
    if (inProgress) Stop();
    hostComponent = &host;
    if (loops < 2) loops = 1;
    // Marked before the run starts: a run with no delay and no duration ends inside this call,
    // and its end must not be overwritten afterwards.
    auto run = std::make_shared<TweenPlayback>(*this, start, end, withDelay);
    playback = run;
    inProgress = true;
    host.StartCoroutine(Drive(std::move(run)));
}

void SimpleTween2::Stop() {
    if (playback) playback->Cancel();
    playback.reset();
    inProgress = false;
}

void SimpleTween2::Step(float p) {
    OnUpdate.Raise(p);
    for (AnimationDef& def : animations)
        if (def.animationFlags != AnimationTarget::None) def.AnimationStep(p);
}

void SimpleTween2::RefreshAnimations() {
    for (AnimationDef& def : animations) def.Setup();
}

void SimpleTween2::FinishRun() {
    playback.reset();
    inProgress = false;
    OnComplete.Raise();
}
