#include "game/Tween/SimpleTween2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Platform/Backend.h"
#include "engine/Core/Time.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "support/FixedStepBackend.h"

using namespace engine;

namespace {

// Frames of exactly a quarter second, so the schedule below has no rounding in it.
struct QuarterSecondBackend : FixedStepBackend {
    static constexpr float Step = 0.25f;
    QuarterSecondBackend() : FixedStepBackend(Step) {}
};

class Host : public Component {};

struct StepMark {
    int64_t frame;
    float progress;
    bool operator==(const StepMark&) const = default;
};

void PrintTo(const StepMark& m, std::ostream* os) { *os << "{frame " << m.frame << ", " << m.progress << "}"; }

class Tween : public testing::Test {
protected:
    Tween() {
        updates = tween.OnUpdate.Subscribe([this](float p) { marks.push_back({Time::frameCount(), p}); });
        completes = tween.OnComplete.Subscribe([this] { completions.push_back(Time::frameCount()); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame::Run(backend);
    }
    // A definition moving the target's local x from 0 to 10.
    AnimationDef MoveX(float to = 10.0f) {
        AnimationDef def;
        def.animationFlags = AnimationTarget::Move;
        def.transform = &target.transform();
        def.moveTo = {to, 0.0f, 0.0f};
        return def;
    }

    QuarterSecondBackend backend;
    SceneObject& hostObject = SceneObject::Create("host");
    Host& host = hostObject.AddComponent<Host>();
    SceneObject& target = SceneObject::Create("target");
    SimpleTween2 tween;
    std::vector<StepMark> marks;
    std::vector<int64_t> completions;
    Subscription updates;
    Subscription completes;
};

}  // namespace

// --- The frame schedule ---------------------------------------------------------------------

TEST_F(Tween, DelayHoldsStillThenOneLoopEndsOnTheExactEnd) {
    tween.delay = 0.5f;
    tween.duration = 1.0f;
    tween.Play(host);
    EXPECT_EQ(marks, (std::vector<StepMark>{{0, 0.0f}}));  // inside Play
    EXPECT_TRUE(tween.animInProgress());
    Frames(6);
    EXPECT_EQ(marks, (std::vector<StepMark>{
                         {0, 0.0f}, {2, 0.0f}, {3, 0.25f}, {4, 0.5f}, {5, 0.75f}, {6, 1.0f}}));
    EXPECT_EQ(completions, (std::vector<int64_t>{6}));
    EXPECT_FALSE(tween.animInProgress());
    EXPECT_FALSE(tween.HasRunningRoutine());
    Frames(3);
    EXPECT_EQ(marks.size(), 6u);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(Tween, LoopsRepeatOrPingPongAndCompleteOnceAfterTheLast) {
    struct Case {
        LoopType loopType;
        int loops;
        std::vector<StepMark> expected;
        int64_t completedAt;
    };
    const Case cases[] = {
        {LoopType::PingPong, 3,
         {{0, 0.0f}, {0, 0.0f}, {1, 0.5f}, {2, 1.0f}, {2, 1.0f}, {3, 0.5f}, {4, 0.0f}, {4, 0.0f}, {5, 0.5f}, {6, 1.0f}},
         6},
        {LoopType::Repeat, 2, {{0, 0.0f}, {0, 0.0f}, {1, 0.5f}, {2, 1.0f}, {2, 0.0f}, {3, 0.5f}, {4, 1.0f}}, 4},
        {LoopType::PingPong, 0, {{0, 0.0f}, {0, 0.0f}, {1, 0.5f}, {2, 1.0f}}, 2},
        {LoopType::Repeat, -3, {{0, 0.0f}, {0, 0.0f}, {1, 0.5f}, {2, 1.0f}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        marks.clear();
        completions.clear();
        const int64_t base = Time::frameCount();
        tween.duration = 0.5f;
        tween.loopType = c.loopType;
        tween.loops = c.loops;
        tween.Play(host);
        EXPECT_EQ(tween.loops, c.loops < 2 ? 1 : c.loops);
        Frames(8);
        for (StepMark& m : marks) m.frame -= base;
        EXPECT_EQ(marks, c.expected);
        EXPECT_EQ(completions, (std::vector<int64_t>{base + c.completedAt}));
    }
}

TEST_F(Tween, EveryCurveShapesTheProgressAndEveryInnerCurveTheTarget) {
    tween.duration = 1.0f;
    tween.animations.push_back(MoveX());
    for (int f = 0; f <= 30; ++f) {
        const auto curve = static_cast<Easings::Functions>(f);
        SCOPED_TRACE(f);
        // The tween's own curve: what OnUpdate hears.
        marks.clear();
        tween.easeFunction = curve;
        tween.animations[0].innerEase = Easings::Functions::Linear;
        tween.Play(host);
        Frames(4);
        ASSERT_EQ(marks.size(), 6u);
        for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(marks[i].progress, Easings::Interpolate(0.25f * (i - 1), curve));
        EXPECT_EQ(marks[5].progress, 1.0f);  // the end of a loop is not eased
        // The definition's curve on top of a linear tween: what the target does.
        tween.easeFunction = Easings::Functions::Linear;
        tween.animations[0].innerEase = curve;
        tween.Play(host);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(target.transform().localPosition.x, 10.0f * Easings::Interpolate(0.25f * i, curve));
            Frames(1);
        }
        EXPECT_FLOAT_EQ(target.transform().localPosition.x, 10.0f * Easings::Interpolate(1.0f, curve));
    }
}

TEST_F(Tween, OvershootingCurvesCarryTheTargetPastItsEnd) {
    tween.duration = 1.0f;
    tween.easeFunction = Easings::Functions::BackEaseOut;
    tween.animations.push_back(MoveX());
    tween.Play(host);
    float highest = 0.0f;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        highest = std::max(highest, target.transform().localPosition.x);
    }
    EXPECT_GT(highest, 10.0f);
    EXPECT_FLOAT_EQ(target.transform().localPosition.x, 10.0f);
}

TEST_F(Tween, ReversedRunsFromOneToZeroWithoutTheDelay) {
    tween.delay = 5.0f;
    tween.duration = 1.0f;
    tween.PlayReversed(host);
    Frames(4);
    EXPECT_EQ(marks, (std::vector<StepMark>{{0, 0.0f}, {0, 1.0f}, {1, 0.75f}, {2, 0.5f}, {3, 0.25f}, {4, 0.0f}}));
    EXPECT_EQ(completions, (std::vector<int64_t>{4}));
}

TEST_F(Tween, NoDurationRunsEveryLoopInsidePlay) {
    tween.loops = 3;
    tween.loopType = LoopType::PingPong;
    tween.Play(host);
    EXPECT_EQ(marks, (std::vector<StepMark>{{0, 0.0f}, {0, 1.0f}, {0, 0.0f}, {0, 1.0f}}));
    EXPECT_EQ(completions, (std::vector<int64_t>{0}));
    // The run ended inside Play; Play must not mark it running again afterwards.
    EXPECT_FALSE(tween.animInProgress());
    EXPECT_FALSE(tween.HasRunningRoutine());
}

TEST_F(Tween, PausedGameClockHoldsTheTween) {
    tween.duration = 0.5f;
    tween.Play(host);
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(marks.size(), 12u);  // the same first step, again every frame
    for (const StepMark& m : marks) EXPECT_EQ(m.progress, 0.0f);
    Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_EQ(marks.back().progress, 1.0f);
    EXPECT_EQ(completions.size(), 1u);
}

// --- Hosts, restarts and stops --------------------------------------------------------------

TEST_F(Tween, InactiveOrDisabledHostMakesPlayANoOp) {
    tween.duration = 0.5f;
    host.SetEnabled(false);
    tween.Play(host);
    host.SetEnabled(true);
    hostObject.SetActive(false);
    tween.PlayReversed(host);
    hostObject.SetActive(true);
    Frames(4);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(tween.animInProgress());
    EXPECT_EQ(tween.host(), nullptr);
}

TEST_F(Tween, HostDeactivatedMidRunEndsItWithoutCompletion) {
    tween.duration = 1.0f;
    tween.animations.push_back(MoveX());
    tween.Play(host);
    Frames(2);
    hostObject.SetActive(false);
    Frames(4);
    hostObject.SetActive(true);  // coming back does not resume the run
    Frames(4);
    EXPECT_EQ(marks.size(), 4u);
    EXPECT_FLOAT_EQ(target.transform().localPosition.x, 5.0f);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(tween.animInProgress());  // until the next Play or Stop
    tween.Stop();
    EXPECT_FALSE(tween.animInProgress());
    tween.Play(host);
    Frames(4);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(Tween, HostDestroyedMidRunEndsItWithoutCompletion) {
    tween.duration = 1.0f;
    tween.Play(host);
    Frames(1);
    World::Destroy(&hostObject);  // at the end of the next frame, which still steps
    Frames(6);
    EXPECT_EQ(marks.size(), 4u);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(tween.animInProgress());
    EXPECT_EQ(tween.host(), nullptr);
}

TEST_F(Tween, PlayDuringARunRestartsWithOneCompletion) {
    tween.duration = 1.0f;
    tween.Play(host);
    Frames(2);
    tween.Play(host);
    EXPECT_EQ(marks.back(), (StepMark{2, 0.0f}));
    Frames(6);
    EXPECT_EQ(completions, (std::vector<int64_t>{6}));
    EXPECT_EQ(marks.size(), 4u + 6u);
}

TEST_F(Tween, StopEndsTheRunWithoutCompletion) {
    tween.duration = 1.0f;
    tween.Play(host);
    Frames(1);
    tween.Stop();
    Frames(6);
    EXPECT_EQ(marks.size(), 3u);
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(tween.animInProgress());
    EXPECT_FALSE(tween.HasRunningRoutine());
}

TEST_F(Tween, StopFromInsideAStepEndsTheRunAtOnce) {
    tween.duration = 1.0f;
    auto stopper = tween.OnUpdate.Subscribe([this](float p) {
        if (p >= 0.5f) tween.Stop();
    });
    tween.Play(host);
    Frames(6);
    EXPECT_EQ(marks.back().progress, 0.5f);
    EXPECT_TRUE(completions.empty());
}

TEST_F(Tween, CompletionCanChainTheNextTweenOnTheSameHostInTheSameFrame) {
    SimpleTween2 next;
    next.duration = 0.5f;
    std::vector<int64_t> nextSteps;
    auto heard = next.OnUpdate.Subscribe([&](float) { nextSteps.push_back(Time::frameCount()); });
    auto chain = tween.OnComplete.Subscribe([&] { next.Play(host); });
    tween.duration = 0.5f;
    tween.Play(host);
    Frames(4);
    EXPECT_EQ(completions, (std::vector<int64_t>{2}));
    EXPECT_EQ(nextSteps, (std::vector<int64_t>{2, 2, 3, 4}));
}

TEST_F(Tween, CompletionCanReplayTheSameTweenWithoutADoubleRun) {
    int replays = 2;
    auto again = tween.OnComplete.Subscribe([&] {
        if (replays-- > 0) tween.Play(host);
    });
    tween.duration = 0.5f;
    tween.Play(host);
    Frames(8);
    EXPECT_EQ(completions, (std::vector<int64_t>{2, 4, 6}));
    // Each run: two steps when it starts, one per later frame; the old run never steps again.
    EXPECT_EQ(marks.size(), 3u * 4u);
    EXPECT_FALSE(tween.animInProgress());
}

TEST_F(Tween, TweenGoneBeforeItsHostIsLeftAlone) {
    auto owned = std::make_unique<SimpleTween2>();
    owned->duration = 1.0f;
    owned->animations.push_back(MoveX());
    owned->Play(host);
    Frames(1);
    owned.reset();
    Frames(6);  // the host's routine must not reach the freed tween
    EXPECT_FLOAT_EQ(target.transform().localPosition.x, 2.5f);
}

TEST_F(Tween, DefinitionsWithoutFlagsAreSkippedButOnUpdateRuns) {
    AnimationDef none = MoveX();
    none.animationFlags = AnimationTarget::None;
    tween.animations.push_back(none);
    tween.duration = 0.5f;
    tween.Play(host);
    Frames(2);
    EXPECT_EQ(target.transform().localPosition.x, 0.0f);
    EXPECT_EQ(marks.size(), 4u);
}

// --- One step of a definition ---------------------------------------------------------------

namespace {
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }
}  // namespace

TEST(AnimationStep, EachFlagSetsItsTarget) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().localPosition = {100.0f, 0.0f, 0.0f};
    SceneObject& ui = SceneObject::Create<UI::RectTransform>("ui", &parent);
    auto& group = ui.AddComponent<UI::CanvasGroup>();
    auto& image = ui.AddComponent<UI::Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};

    AnimationDef def;
    def.animationFlags = AnimationTarget::Move | AnimationTarget::Scale | AnimationTarget::AnchoredMove |
                         AnimationTarget::CanvasGroupAlpha | AnimationTarget::GraphicsAlpha;
    def.transform = &ui.transform();
    def.rectTransform = ui.GetTransform<UI::RectTransform>();
    def.canvasGroup = &group;
    def.graphic = &image;
    def.moveFrom = {0.0f, 0.0f, 4.0f};
    def.moveTo = {10.0f, 20.0f, 8.0f};
    def.scaleFrom = glm::vec3(1.0f);
    def.scaleTo = glm::vec3(3.0f);
    def.alphaFrom = 1.0f;
    def.alphaTo = 0.0f;
    def.AnimationStep(0.5f);
    EXPECT_EQ(ui.transform().localPosition.z, 6.0f);
    EXPECT_EQ(ui.transform().localScale, glm::vec3(2.0f));
    EXPECT_EQ(ui.GetTransform<UI::RectTransform>()->anchoredPosition, glm::vec2(5.0f, 10.0f));
    EXPECT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));

    // Global moves the world position, through the parent's offset.
    SceneObject& child = SceneObject::Create("child", &parent);
    AnimationDef world;
    world.animationFlags = AnimationTarget::Move;
    world.transformType = TransformType::Global;
    world.transform = &child.transform();
    world.moveTo = {10.0f, 0.0f, 0.0f};
    world.AnimationStep(1.0f);
    EXPECT_FLOAT_EQ(child.transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(child.transform().localPosition.x, -90.0f);
}

TEST(AnimationStep, RotationTurnsTheEulerTriplesAlongTheGreatCircle) {
    SceneObject& o = SceneObject::Create("o");
    AnimationDef def;
    def.animationFlags = AnimationTarget::Rotation;
    def.transform = &o.transform();
    def.eulerFrom = {0.0f, 90.0f, 0.0f};
    def.eulerTo = {90.0f, 0.0f, 0.0f};
    def.AnimationStep(0.5f);
    const float half = 90.0f * 0.70710678f;
    EXPECT_TRUE(SameRotation(o.transform().localRotation, glm::quat(glm::radians(glm::vec3(half, half, 0.0f)))));
    // Unclamped: past the end it keeps turning.
    def.AnimationStep(2.0f);
    EXPECT_TRUE(SameRotation(o.transform().localRotation, glm::quat(glm::radians(glm::vec3(0.0f, -90.0f, 0.0f)))));
}

TEST(AnimationStep, MissingReferencesAreSkipped) {
    AnimationDef def;
    def.animationFlags = AnimationTarget::Move | AnimationTarget::Rotation | AnimationTarget::Scale |
                         AnimationTarget::AnchoredMove | AnimationTarget::CanvasGroupAlpha |
                         AnimationTarget::GraphicsAlpha;
    def.AnimationStep(0.5f);  // nothing to touch, nothing to crash on
    SceneObject& gone = SceneObject::Create("gone");
    def.transform = &gone.transform();
    World::DestroyImmediate(&gone);
    def.AnimationStep(0.5f);
}

// --- Layout-time preparation ----------------------------------------------------------------

TEST(AnimationDefPrepare, SetupFindsTheReferencesTheFlagsNeed) {
    SceneObject& plain = SceneObject::Create("plain");
    SceneObject& ui = SceneObject::Create<UI::RectTransform>("ui");
    auto& group = ui.AddComponent<UI::CanvasGroup>();
    auto& image = ui.AddComponent<UI::Image>();

    AnimationDef def;
    def.animationFlags = AnimationTarget::Scale | AnimationTarget::AnchoredMove |
                         AnimationTarget::CanvasGroupAlpha | AnimationTarget::GraphicsAlpha;
    def.targetObject = &ui;
    def.Setup();
    EXPECT_EQ(def.transform.get(), &ui.transform());
    EXPECT_EQ(def.rectTransform.get(), ui.GetTransform<UI::RectTransform>());
    EXPECT_EQ(def.canvasGroup.get(), &group);
    EXPECT_EQ(def.graphic.get(), static_cast<UI::Graphic*>(&image));

    AnimationDef notUi;
    notUi.animationFlags = AnimationTarget::AnchoredMove;
    notUi.targetObject = &plain;
    notUi.Setup();
    EXPECT_FALSE(notUi.rectTransform);
    EXPECT_FALSE(notUi.transform);
}

TEST(AnimationDefPrepare, FromSwapsMoveButNotRotation) {
    SceneObject& o = SceneObject::Create("o");
    o.transform().localPosition = {1.0f, 2.0f, 3.0f};
    o.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    AnimationDef def;
    def.animationFlags = AnimationTarget::Move | AnimationTarget::Rotation;
    def.targetObject = &o;
    def.moveType = MoveType::From;
    def.moveValue = {10.0f, 0.0f, 0.0f};
    def.eulerValue = {0.0f, 60.0f, 0.0f};
    def.Setup();
    def.PrepareAnim();
    EXPECT_EQ(def.moveFrom, glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(def.moveTo, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(def.eulerFrom.y, 30.0f, 1e-4f);
    EXPECT_EQ(def.eulerTo, glm::vec3(0.0f, 60.0f, 0.0f));
}

TEST(AnimationDefPrepare, RelativeValuesAddToTheCapturedState) {
    SceneObject& ui = SceneObject::Create<UI::RectTransform>("ui");
    ui.GetTransform<UI::RectTransform>()->anchoredPosition = {5.0f, 6.0f};
    ui.transform().localScale = glm::vec3(2.0f);
    auto& image = ui.AddComponent<UI::Image>();
    image.color.a = 0.25f;
    AnimationDef def;
    def.animationFlags = AnimationTarget::AnchoredMove | AnimationTarget::Scale | AnimationTarget::GraphicsAlpha;
    def.targetObject = &ui;
    def.moveType = MoveType::To;
    def.moveRelative = def.scaleRelative = def.alphaRelative = true;
    def.moveValue = {1.0f, 1.0f, 7.0f};
    def.scaleValue = glm::vec3(1.0f);
    def.alphaValue = 0.5f;
    def.Setup();
    def.PrepareAnim();
    EXPECT_EQ(def.moveFrom, glm::vec3(5.0f, 6.0f, 0.0f));
    EXPECT_EQ(def.moveTo, glm::vec3(6.0f, 7.0f, 7.0f));
    EXPECT_EQ(def.scaleTo, glm::vec3(3.0f));
    EXPECT_EQ(def.alphaFrom, 0.25f);
    EXPECT_EQ(def.alphaTo, 0.75f);
}
