/*
 * Turns raw touch or mouse input into tap, hold, drag and pinch events. Each frame Update
 * hit-tests the UI if a pointer is active, reads one PointerSample and gives it to ProcessFrame,
 * which shifts the stored positions and runs the step of the current state: Idle, Down, Drag or
 * Pinch. The steps change the state and send events through SendInputEvent, sharing one eventData
 * that lasts from frame to frame. Time and screen size reach them as arguments, so they do not ask
 * the engine for either.
 */
#include "game/InputSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Json/Json.h"

namespace {

struct InputSystemStatics {
    engine::Signal<const InputEventData&> inputEvent;
};

engine::Json VecJson(glm::vec2 v) { return engine::Json{{"x", v.x}, {"y", v.y}}; }

}  // namespace

engine::Signal<const InputEventData&>& InputSystem::InputEvent() {
    return engine::Context::Current().Get<InputSystemStatics>().inputEvent;
}

void InputSystem::Update() {
    // Without an event system the flag keeps its last value. It is read only with a gesture step,
    // and every step needs a pointer down, so the UI is hit-tested only while one is.
    bool pointerActive = engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0) ||
                         engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButton(1) ||
                         engine::Input::GetMouseButtonUp(1);
    // Must precede ProcessFrame: StepIdle copies isOverUI into startedOverUI in the frame of the
    // press.
    if (pointerActive && engine::UI::EventSystem::current()) eventData.isOverUI = IsPointerOverUI();
    // At least 1, because positions are divided by this size and a window of zero width would
    // otherwise mean a division by zero.
    glm::vec2 screen{static_cast<float>(std::max(engine::Screen::width(), 1)),
                     static_cast<float>(std::max(engine::Screen::height(), 1))};
    ProcessFrame(ReadPointer(screen), engine::Time::unscaledTime(), screen);
}

bool InputSystem::IsPointerOverUI() {
    auto* events = engine::UI::EventSystem::current();
    if (!events) return false;
    const auto& touches = engine::Input::touches();
    glm::vec2 pointer = touches.empty() ? engine::Input::mousePosition() : touches[0].position;
    raycastResults = events->RaycastAll(pointer);
    return !raycastResults.empty();
}

PointerSample InputSystem::ReadPointer(glm::vec2 screenSize) {
    PointerSample sample;
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        // Press, release and cancel follow the first touch alone; another finger lifting shows
        // only in touchCount.
        const engine::Touch& first = touches[0];
        sample.touchCount = static_cast<int>(touches.size());
        sample.pressed = first.phase == engine::TouchPhase::Began;
        sample.released = first.phase == engine::TouchPhase::Ended;
        sample.cancelled = first.phase == engine::TouchPhase::Canceled;
        sample.position = first.position;
        if (touches.size() == 2) sample.secondPosition = touches[1].position;
        return sample;
    }
    // Mouse: the right button stands in for a second finger mirrored through the screen centre.
    sample.pressed = engine::Input::GetMouseButtonDown(0);
    sample.released = engine::Input::GetMouseButtonUp(0);
    sample.position = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(1)) sample.secondPosition = screenSize - sample.position;
    // Both buttons held count as 2, which the steps read as two fingers. The right button alone
    // gives 1 but starts nothing, since pressed follows the left one.
    sample.touchCount = (engine::Input::GetMouseButton(0) ? 1 : 0) + (engine::Input::GetMouseButton(1) ? 1 : 0);
    return sample;
}

void InputSystem::SendInputEvent(InputEventType type) {
    eventData.type = type;
    // The state is stamped at the moment of sending, so whether a step changes it before or after
    // this call decides what handlers read. They get a reference to the shared record and must
    // copy what they want to keep.
    eventData.inputState = state;
    InputEvent().Raise(eventData);
}

void InputSystem::ProcessFrame(const PointerSample& sample, float now, glm::vec2 screenSize) {
    eventData.touchCount = sample.touchCount;
    // Comes before the step, which takes its deltas from the shifted positions. The switch reads
    // the state once, so a new state gets its own step in the next frame.
    ShiftPositions(sample, screenSize);
    switch (state) {
        case InputState::Idle: StepIdle(sample, now); break;
        case InputState::Down: StepDown(sample, now, screenSize); break;
        case InputState::Drag: StepDrag(sample); break;
        case InputState::Pinch: StepPinch(sample); break;
    }
}

void InputSystem::ShiftPositions(const PointerSample& sample, glm::vec2 screenSize) {
    // The old values are saved before they are overwritten, or the deltas would be zero. Dividing
    // by the screen size maps the screen to 0..1: (400, 300) on 800 x 600 becomes (0.5, 0.5).
    eventData.prevScreenPosition = eventData.screenPosition;
    eventData.prevSecondScreenPosition = eventData.secondScreenPos;
    eventData.prevNormalizedPosition = eventData.normalizedPos;
    eventData.prevSecondNormalizedPosition = eventData.secondNormalizedPos;
    eventData.screenPosition = sample.position;
    eventData.secondScreenPos = sample.secondPosition;
    eventData.normalizedPos = sample.position / screenSize;
    eventData.secondNormalizedPos = sample.secondPosition / screenSize;
}

void InputSystem::StepIdle(const PointerSample& sample, float now) {
    if (!sample.pressed) return;
    eventData.wasDragging = false;
    eventData.inputStartPoint = sample.position;
    // Stays fixed for the whole press, while isOverUI goes on following the pointer.
    eventData.startedOverUI = eventData.isOverUI;
    pointerDownTime = now;
    state = InputState::Down;
    SendInputEvent(InputEventType::PointerDown);
}

// A release (or a cancelled touch, which never taps) in Down.
void InputSystem::EndPress(bool allowTap, float now) {
    // Set first, so handlers of the events below already see Idle. PointerUp goes out last and
    // closes the press.
    state = InputState::Idle;
    if (allowTap && now - pointerDownTime <= MaxTapTime) SendInputEvent(InputEventType::Tap);
    if (eventData.isHolding) {
        eventData.isHolding = false;
        SendInputEvent(InputEventType::HoldEnd);
    }
    SendInputEvent(InputEventType::PointerUp);
}

void InputSystem::StepDown(const PointerSample& sample, float now, glm::vec2 screenSize) {
    if (sample.released || sample.cancelled) {
        EndPress(!sample.cancelled, now);
        return;
    }
    // Measured from the start point and not from the last frame, so a slow drift can add up to a
    // drag. DeadZone is thus a share of the screen: 40 pixels on a width of 800 count as 0.05.
    glm::vec2 d = eventData.inputStartPoint / screenSize - eventData.normalizedPos;
    if (d.x * d.x + d.y * d.y > DeadZone * DeadZone) {
        eventData.isHolding = false;
        eventData.wasDragging = true;
        state = InputState::Drag;
        SendInputEvent(InputEventType::DragStart);
    }
    // Runs even right after a DragStart in the same frame.
    if (now - pointerDownTime > MinHoldTime && !eventData.isHolding) {
        eventData.isHolding = true;
        SendInputEvent(InputEventType::HoldStart);
    }
    // Tested last, so a second finger wins over a drag begun in the same frame, and the state ends
    // as Pinch.
    if (sample.touchCount >= 2) {
        eventData.isHolding = false;
        state = InputState::Pinch;
        SendInputEvent(InputEventType::PinchStart);
    }
}

void InputSystem::StepDrag(const PointerSample& sample) {
    if (sample.released || sample.cancelled) {
        // DragEnd still carries Drag as its state, while PointerUp already carries Idle.
        SendInputEvent(InputEventType::DragEnd);
        state = InputState::Idle;
        SendInputEvent(InputEventType::PointerUp);
        return;
    }
    if (sample.touchCount == 2) {
        state = InputState::Pinch;
        SendInputEvent(InputEventType::PinchStart);
    }
    // Movement since the last frame in shares of the screen: from 0.40 to 0.45 gives 0.05. It is
    // written only here, so other events carry the value of an earlier drag.
    eventData.dragDelta = eventData.normalizedPos - eventData.prevNormalizedPosition;
    SendInputEvent(InputEventType::Drag);
}

void InputSystem::StepPinch(const PointerSample& sample) {
    // Every finger gone (or the touches cancelled): the press is over, so the next touch is a
    // fresh press rather than a continuation of this one.
    if (sample.touchCount == 0 || sample.cancelled) {
        state = InputState::Idle;
        SendInputEvent(InputEventType::PinchEnd);
        SendInputEvent(InputEventType::PointerUp);
        return;
    }
    // One finger is still down, so the press goes on without a PointerUp. Start point and press
    // time are kept, so the next frame may turn into a drag at once.
    if (sample.touchCount == 1) {
        state = InputState::Down;
        SendInputEvent(InputEventType::PinchEnd);
        return;
    }
    // Old distance minus new: fingers moving from 0.2 to 0.3 apart give -0.1, so spreading is
    // negative and closing positive.
    eventData.pinchDelta = glm::length(eventData.prevNormalizedPosition - eventData.prevSecondNormalizedPosition) -
                           glm::length(eventData.normalizedPos - eventData.secondNormalizedPos);
    SendInputEvent(InputEventType::Pinch);
}

void InputSystem::PrintEventData(const InputEventData& data) {
    engine::Json json{
        {"type", static_cast<int>(data.type)},
        {"inputState", static_cast<int>(data.inputState)},
        {"inputStartPoint", VecJson(data.inputStartPoint)},
        {"prevScreenPosition", VecJson(data.prevScreenPosition)},
        {"prevSecondScreenPosition", VecJson(data.prevSecondScreenPosition)},
        {"screenPosition", VecJson(data.screenPosition)},
        {"secondScreenPos", VecJson(data.secondScreenPos)},
        {"prevNormalizedPosition", VecJson(data.prevNormalizedPosition)},
        {"prevSecondNormalizedPosition", VecJson(data.prevSecondNormalizedPosition)},
        {"normalizedPos", VecJson(data.normalizedPos)},
        {"secondNormalizedPos", VecJson(data.secondNormalizedPos)},
        {"dragDelta", VecJson(data.dragDelta)},
        {"pinchDelta", data.pinchDelta},
        {"touchCount", data.touchCount},
        {"isHolding", data.isHolding},
        {"isOverUI", data.isOverUI},
        {"startedOverUI", data.startedOverUI},
        {"wasDragging", data.wasDragging},
    };
    std::string text;
    // Lines break inside nested objects too: {"x":1,"y":2} comes out as three lines.
    for (char c : json.dump()) {
        text += c;
        if (c == '{' || c == ',') text += '\n';
    }
    engine::Log::Info(text);
}
