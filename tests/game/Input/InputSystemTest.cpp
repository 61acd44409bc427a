// Scripted pointer frames in, gesture steps out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/InputSystem.h"
#include "engine/Core/Log.h"
#include "engine/Input/Input.h"

namespace {

using T = InputEventType;
using S = InputState;

// One scripted pointer sample. Scripts fill it by position, so the field order matters:
// Frame{0.1f, 1, P, false, false, {}, true} sets the cancelled flag and leaves pressed and
// released off. time is a running clock, not the step since the last frame. second stays at zero
// unless the script has two touches.
struct Frame {
    float time;
    int touches;
    glm::vec2 position;
    bool pressed = false;
    bool released = false;
    glm::vec2 second{0.0f};
    bool cancelled = false;
};

// An event cut down to its type and the state it carried. The defaulted operator== is what lets
// EXPECT_EQ compare whole vectors of steps.
struct Step {
    T type;
    S state;
    bool operator==(const Step&) const = default;
};

// Indexed by the enumerator's value, so the order must match InputEventType. An event type added
// without its name at the same place makes Name return the wrong text or read past the end.
constexpr const char* StepNames[] = {"PointerDown", "PointerUp",  "Tap",   "HoldStart", "HoldEnd", "DragStart",
                                     "Drag",        "DragEnd",    "PinchStart", "Pinch", "PinchEnd"};

std::string Name(T t) { return StepNames[static_cast<int>(t)]; }

// gtest has no printer for Step and would show its raw bytes, so failure messages add this
// readable form.
std::string Describe(const std::vector<Step>& steps) {
    std::string out;
    for (const auto& s : steps) out += Name(s.type) + "/" + std::to_string(static_cast<int>(s.state)) + " ";
    return out;
}

// Collects what is sent on InputEvent from construction on. The event is reached through the
// class, not through an object, so one Recorder hears whichever InputSystem is running. The
// callback holds this, so a Recorder must not be copied or moved. sub is declared last and
// therefore destroyed first, while the vectors its callback writes to still exist.
struct Recorder {
    std::vector<Step> steps;
    std::vector<InputEventData> records;
    engine::Subscription sub = InputSystem::InputEvent().Subscribe([this](const InputEventData& d) {
        steps.push_back({d.type, d.inputState});
        records.push_back(d.Copy());
    });
};

// Hands samples straight to ProcessFrame, without going through engine::Input. It keeps nothing
// between calls, so a second call on the same InputSystem continues the gesture; tests use that to
// change a flag or look at the state midway. Times in the later call should carry on from the
// earlier one.
void Feed(InputSystem& input, const std::vector<Frame>& frames, glm::vec2 screen) {
    for (const auto& f : frames) {
        PointerSample sample;
        sample.pressed = f.pressed;
        sample.released = f.released;
        sample.cancelled = f.cancelled;
        sample.position = f.position;
        sample.secondPosition = f.second;
        sample.touchCount = f.touches;
        input.ProcessFrame(sample, f.time, screen);
    }
}

// Deltas are normalized per axis by this size, so a pixel weighs more vertically: 4 px is 4 / 1080
// = 0.0037 of the height but only 4 / 1920 = 0.0021 of the width.
const glm::vec2 Screen{1920, 1080};
const glm::vec2 P{500, 500};

Frame Press(float t, glm::vec2 p = P) { return {t, 1, p, true}; }
Frame Hold(float t, glm::vec2 p = P) { return {t, 1, p}; }
// The finger still counts as a touch on the frame it lifts; the released flag alone marks the end.
Frame Release(float t, glm::vec2 p = P) { return {t, 1, p, false, true}; }
Frame Two(float t, glm::vec2 p, glm::vec2 second) { return {t, 2, p, false, false, second}; }
// No touch and no released flag either, as when the fingers are gone without a frame that reports
// the release.
Frame None(float t) { return {t, 0, {0, 0}}; }

// expected is the complete sequence, so an extra step fails the case as much as a lacking one.
// name becomes part of the gtest test name, so it must be unique in the table and free of spaces
// and punctuation.
struct GestureCase {
    const char* name;
    std::vector<Frame> frames;
    std::vector<Step> expected;
};

// gtest finds this overload by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class GestureTable : public testing::TestWithParam<GestureCase> {};

// Each case starts from a new InputSystem, so no hold or drag flag carries over from another case.
// The Recorder must exist before Feed, since steps sent before it subscribes are lost.
TEST_P(GestureTable, SendsTheSteps) {
    InputSystem input;
    Recorder rec;
    Feed(input, GetParam().frames, Screen);
    EXPECT_EQ(rec.steps, GetParam().expected) << Describe(rec.steps);
}

// 100 px right of P, or 100 / 1920 = 0.052 of the width, well past the dead zone. Staying at Far
// after a DragStart still sends Drag on the next frame, so that step does not depend on new
// movement.
const glm::vec2 Far{600, 500};

// Times bracket the limits: release at 0.3 taps, at 0.45 does not; a hold has started at 0.6 but
// not at 0.3. So do distances: 7 px across (0.0036) stays Down, 8 px (0.0042) drags, even if
// released back at P. Within a frame, Tap, HoldEnd, DragEnd and PinchEnd precede PointerUp. A
// second finger turns Down or Drag into Pinch; lifting one returns to Down without a DragEnd. The
// remaining finger then drags at 0.3 without having moved since 0.2, because it is 400 px from the
// press point.
INSTANTIATE_TEST_SUITE_P(
    Frames, GestureTable,
    testing::Values(
        GestureCase{"QuickReleaseTaps",
                    {Press(0), Hold(0.1f), Release(0.3f)},
                    {{T::PointerDown, S::Down}, {T::Tap, S::Idle}, {T::PointerUp, S::Idle}}},
        GestureCase{"ReleaseBetweenTapAndHoldIsOnlyUp",
                    {Press(0), Hold(0.2f), Release(0.45f)},
                    {{T::PointerDown, S::Down}, {T::PointerUp, S::Idle}}},
        GestureCase{"StillPressHolds",
                    {Press(0), Hold(0.3f), Hold(0.6f), Hold(0.7f), Release(0.8f)},
                    {{T::PointerDown, S::Down},
                     {T::HoldStart, S::Down},
                     {T::HoldEnd, S::Idle},
                     {T::PointerUp, S::Idle}}},
        GestureCase{"HoldThenMoveStartsDragAndHoldsAgain",
                    {Press(0), Hold(0.6f), Hold(0.7f, Far), Hold(0.8f, Far), Release(0.9f, Far)},
                    {{T::PointerDown, S::Down},
                     {T::HoldStart, S::Down},
                     {T::DragStart, S::Drag},
                     {T::HoldStart, S::Drag},
                     {T::Drag, S::Drag},
                     {T::DragEnd, S::Drag},
                     {T::PointerUp, S::Idle}}},
        GestureCase{"DragBeyondDeadZone",
                    {Press(0), Hold(0.1f, Far), Release(0.2f, Far)},
                    {{T::PointerDown, S::Down},
                     {T::DragStart, S::Drag},
                     {T::DragEnd, S::Drag},
                     {T::PointerUp, S::Idle}}},
        GestureCase{"EightPixelsAcrossIsADragSevenIsNot",
                    {Press(0), Hold(0.1f, P + glm::vec2(7, 0)), Hold(0.15f, P + glm::vec2(8, 0)), Release(0.2f)},
                    {{T::PointerDown, S::Down},
                     {T::DragStart, S::Drag},
                     {T::DragEnd, S::Drag},
                     {T::PointerUp, S::Idle}}},
        GestureCase{"FourPixelsUpStaysATap",
                    {Press(0), Hold(0.1f, P + glm::vec2(0, 4)), Release(0.2f, P + glm::vec2(0, 4))},
                    {{T::PointerDown, S::Down}, {T::Tap, S::Idle}, {T::PointerUp, S::Idle}}},
        GestureCase{"SecondFingerDuringDragPinchesAndStillDrags",
                    {Press(0), Hold(0.1f, Far), Two(0.2f, Far, {900, 500}), Two(0.3f, Far, {950, 500}),
                     Hold(0.4f, Far)},
                    {{T::PointerDown, S::Down},
                     {T::DragStart, S::Drag},
                     {T::PinchStart, S::Pinch},
                     {T::Drag, S::Pinch},
                     {T::Pinch, S::Pinch},
                     {T::PinchEnd, S::Down}}},
        GestureCase{"SecondFingerInDownPinches",
                    {Press(0), Two(0.1f, P, {900, 500}), Hold(0.2f)},
                    {{T::PointerDown, S::Down}, {T::PinchStart, S::Pinch}, {T::PinchEnd, S::Down}}},
        GestureCase{"BothFingersLeavingEndThePinchAndTheNextTapCounts",
                    {Press(0), Two(0.1f, P, {900, 500}), None(0.2f), Press(2.0f), Release(2.1f)},
                    {{T::PointerDown, S::Down},
                     {T::PinchStart, S::Pinch},
                     {T::PinchEnd, S::Idle},
                     {T::PointerUp, S::Idle},
                     {T::PointerDown, S::Down},
                     {T::Tap, S::Idle},
                     {T::PointerUp, S::Idle}}},
        GestureCase{"CancelledTouchEndsWithoutTap",
                    {Press(0), Frame{0.1f, 1, P, false, false, {}, true}, Hold(0.2f)},
                    {{T::PointerDown, S::Down}, {T::PointerUp, S::Idle}}},
        GestureCase{"CancelledDragEnds",
                    {Press(0), Hold(0.1f, Far), Frame{0.2f, 1, Far, false, false, {}, true}},
                    {{T::PointerDown, S::Down},
                     {T::DragStart, S::Drag},
                     {T::DragEnd, S::Drag},
                     {T::PointerUp, S::Idle}}},
        GestureCase{"LiftingOneOfTwoFingersContinuesThePressAndUsuallyDragsNext",
                    {Press(0), Two(0.1f, P, {900, 500}), Hold(0.2f, {900, 500}), Hold(0.3f, {900, 500}),
                     Release(0.35f, {900, 500})},
                    {{T::PointerDown, S::Down},
                     {T::PinchStart, S::Pinch},
                     {T::PinchEnd, S::Down},
                     {T::DragStart, S::Drag},
                     {T::DragEnd, S::Drag},
                     {T::PointerUp, S::Idle}}},
        GestureCase{"NothingPressedSendsNothing", {None(0), None(1)}, {}}),
    [](const testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST(InputSystem, ExactDeadZoneIsNoDrag) {
    // On a 1 x 1 screen the squared distance is computed exactly as the dead zone squared.
    InputSystem input;
    Recorder rec;
    Feed(input, {Press(0, {0, 0}), Hold(0.1f, {InputSystem::DeadZone, 0})}, {1, 1});
    EXPECT_EQ(input.State(), S::Down);
    // Equality above kept the state at Down, so the limit itself is still inside the dead zone;
    // 0.0041 is just beyond it.
    Feed(input, {Hold(0.2f, {0.0041f, 0})}, {1, 1});
    EXPECT_EQ(input.State(), S::Drag);
}

// HoldStart sets isHolding, and releasing the drag leaves it set. The second press lasts 0.7 by
// its last Hold frame, longer than the 0.6 that started the first hold, yet sends no HoldStart
// because the flag is already on. Its release then sends HoldEnd.
TEST(InputSystem, HoldingStaysSetAfterADragSoTheNextPressEndsWithHoldEnd) {
    InputSystem input;
    Recorder rec;
    Feed(input, {Press(0), Hold(0.6f), Hold(0.7f, Far), Release(0.8f, Far)}, Screen);
    EXPECT_TRUE(input.EventData().isHolding);
    EXPECT_TRUE(input.EventData().wasDragging);
    // Only the second press should be compared, so the first gesture's steps are dropped. The
    // InputSystem is kept, as the flag left in it is the point of the test.
    rec.steps.clear();
    Feed(input, {Press(1.0f), Hold(1.7f), Release(1.8f)}, Screen);
    EXPECT_EQ(rec.steps, (std::vector<Step>{{T::PointerDown, S::Down}, {T::HoldEnd, S::Idle}, {T::PointerUp, S::Idle}}))
        << Describe(rec.steps);
    EXPECT_FALSE(input.EventData().wasDragging);
}

TEST(InputSystem, DragDeltaAndPinchDeltaAreNormalized) {
    InputSystem input;
    Recorder rec;
    // dragDelta counts from the previous frame, not from the press. The last move is 384 - 192 =
    // 192 of 1920 across and 108 of 1080 vertically, 0.1 each; counted from the press, x would be
    // 0.2.
    Feed(input, {Press(0, {0, 0}), Hold(0.1f, {192, 0}), Hold(0.2f, {384, 108})}, Screen);
    ASSERT_EQ(rec.records.back().type, T::Drag);
    EXPECT_FLOAT_EQ(rec.records.back().dragDelta.x, 0.1f);
    EXPECT_FLOAT_EQ(rec.records.back().dragDelta.y, 0.1f);

    // The gap between the fingers shrinks from 960 / 1920 = 0.5 to 576 / 1920 = 0.3. pinchDelta is
    // the earlier gap minus the later one, so closing fingers give a positive value, here 0.2. The
    // first of the two frames sends PinchStart and supplies the gap to compare with.
    Feed(input, {Two(0.3f, {0, 0}, {960, 0}), Two(0.4f, {0, 0}, {576, 0})}, Screen);
    ASSERT_EQ(rec.records.back().type, T::Pinch);
    EXPECT_NEAR(rec.records.back().pinchDelta, 0.5f - 0.3f, 1e-6f);
}

// The text goes out through the engine log, so a log subscriber can catch it. rfind with position
// 0 can match only at the very start, which makes the first check a prefix test.
TEST(InputSystem, PrintEventDataBreaksTheJsonAfterBracesAndCommas) {
    std::string line;
    engine::Log::SetEchoToStderr(false);
    auto sub = engine::Log::OnMessage().Subscribe([&](engine::LogType, const std::string& m) { line = m; });
    InputEventData data;
    data.touchCount = 2;
    InputSystem::PrintEventData(data);
    EXPECT_EQ(line.rfind("{\n\"type\":0,\n", 0), 0u) << line;
    EXPECT_NE(line.find("\"touchCount\":2,\n"), std::string::npos);
}

// startedOverUI is fixed at the press and kept until the gesture ends, while isOverUI follows the
// current setting. Switching the flag between the two feeds separates them: the final record has
// startedOverUI true and isOverUI false.
TEST(InputSystem, PressRecordsStartPointAndUiFlag) {
    InputSystem input;
    Recorder rec;
    input.SetOverUI(true);
    Feed(input, {Press(0, {10, 20})}, Screen);
    input.SetOverUI(false);
    Feed(input, {Release(0.1f, {10, 20})}, Screen);
    EXPECT_EQ(rec.records.front().inputStartPoint, glm::vec2(10, 20));
    EXPECT_TRUE(rec.records.front().startedOverUI);
    EXPECT_TRUE(rec.records.back().startedOverUI);
    EXPECT_FALSE(rec.records.back().isOverUI);
}

}  // namespace

namespace {

// Holds the button states of one frame, not their changes. ReadPointer reports the changes: left
// down in the first frame reads as pressed, left up in the last as released.
engine::InputRecord Mouse(glm::vec2 position, bool left, bool right) {
    engine::InputRecord record;
    record.mousePosition = position;
    record.mouseButtons[0] = left;
    record.mouseButtons[1] = right;
    return record;
}

// With a mouse, the right button stands in for a second finger, placed at the pointer's mirror
// image through the screen centre: (1000 - 300, 800 - 200) = (700, 600). That point is filled in
// on the frame the button goes down. With the button still held on the next frame it reads (0, 0),
// and Pinch is sent all the same.
TEST(InputSystemMouse, RightClickWhileHoldingLeftPinchesAroundTheMirrorPoint) {
    const glm::vec2 screen{1000, 800};
    InputSystem input;
    Recorder rec;
    std::vector<PointerSample> samples;
    const engine::InputRecord frames[] = {Mouse({300, 200}, true, false), Mouse({300, 200}, true, true),
                                          Mouse({300, 200}, true, true), Mouse({300, 200}, true, false),
                                          Mouse({300, 200}, false, false)};
    float t = 0;
    for (const auto& record : frames) {
        // ReadPointer takes no record but reads the frame last given to engine::Input, so SetFrame
        // has to come first. The clock advances 0.2 per frame, which puts the release 0.8 after
        // the press, too late for a Tap.
        engine::Input::SetFrame(record);
        samples.push_back(InputSystem::ReadPointer(screen));
        input.ProcessFrame(samples.back(), t += 0.2f, screen);
    }
    EXPECT_TRUE(samples[0].pressed);
    EXPECT_EQ(samples[1].touchCount, 2);
    EXPECT_EQ(samples[1].secondPosition, glm::vec2(700, 600));
    EXPECT_EQ(samples[2].secondPosition, glm::vec2(0, 0));
    EXPECT_TRUE(samples[4].released);
    EXPECT_EQ(rec.steps, (std::vector<Step>{{T::PointerDown, S::Down},
                                            {T::PinchStart, S::Pinch},
                                            {T::Pinch, S::Pinch},
                                            {T::PinchEnd, S::Down},
                                            {T::PointerUp, S::Idle}}))
        << Describe(rec.steps);
}

// A cancelled touch still counts as one touch but is neither pressed nor released. Keeping the
// three flags apart lets ProcessFrame end the gesture with PointerUp and no Tap, however short the
// touch was.
TEST(InputSystemTouch, CancelledFirstTouchIsReadAsCancelled) {
    engine::InputRecord record;
    record.touches.push_back({0, engine::TouchPhase::Canceled, {5, 6}, {}});
    engine::Input::SetFrame(record);
    PointerSample s = InputSystem::ReadPointer({100, 100});
    EXPECT_TRUE(s.cancelled);
    EXPECT_FALSE(s.pressed || s.released);
    EXPECT_EQ(s.touchCount, 1);
}

}  // namespace

#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/UiBuilder.h"

namespace {

TEST(InputSystemScene, ATapOnTheUiIsReportedAsOverUiAndItsGestureAsStartedThere) {
    engine::HeadlessBackend backend;
    backend.Init();
    engine::Screen::SetSize(800, 600);
    engine::UI::UiBuilder::EventSystem();
    auto canvas = engine::UI::UiBuilder::Canvas("Canvas");
    canvas.Child("LeftPanel").Anchors({0, 0}, {0.5f, 1}).Size(0, 0).Image(engine::UI::SpriteFactory::Solid());
    engine::SceneObject::Create("Input").AddComponent<InputSystem>();
    Recorder rec;

    engine::Frame::Scripted().QueueTap({100, 300});
    engine::Frame::Scripted().QueueTap({700, 300});
    for (int i = 0; i < 4; ++i) engine::Frame::Run(backend);
    ASSERT_EQ(rec.records.size(), 6u) << Describe(rec.steps);
    EXPECT_EQ(rec.records[0].type, T::PointerDown);
    EXPECT_TRUE(rec.records[0].isOverUI);
    EXPECT_TRUE(rec.records[2].startedOverUI);
    EXPECT_EQ(rec.records[3].type, T::PointerDown);
    EXPECT_FALSE(rec.records[3].isOverUI);
    EXPECT_FALSE(rec.records[3].startedOverUI);
    backend.Shutdown();
}

}  // namespace
