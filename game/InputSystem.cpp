#include "InputSystem.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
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

void InputSystem::SendInputEvent(InputEventType type) {
    eventData.type = type;
    eventData.inputState = state;
    InputEvent().Raise(eventData);
}

void InputSystem::ProcessFrame(const PointerSample& sample, float now, glm::vec2 screenSize) {
    eventData.touchCount = sample.touchCount;
    ShiftPositions(sample, screenSize);
    switch (state) {
        case InputState::Idle: StepIdle(sample, now); break;
        case InputState::Down: StepDown(sample, now, screenSize); break;
        case InputState::Drag: StepDrag(sample); break;
        case InputState::Pinch: StepPinch(sample); break;
    }
}

void InputSystem::ShiftPositions(const PointerSample& sample, glm::vec2 screenSize) {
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
    eventData.startedOverUI = eventData.isOverUI;
    pointerDownTime = now;
    state = InputState::Down;
    SendInputEvent(InputEventType::PointerDown);
}

// A release (or a cancelled touch, which never taps) in Down.
void InputSystem::EndPress(bool allowTap, float now) {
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
    if (sample.touchCount >= 2) {
        eventData.isHolding = false;
        state = InputState::Pinch;
        SendInputEvent(InputEventType::PinchStart);
    }
}

void InputSystem::StepDrag(const PointerSample& sample) {
    if (sample.released || sample.cancelled) {
        SendInputEvent(InputEventType::DragEnd);
        state = InputState::Idle;
        SendInputEvent(InputEventType::PointerUp);
        return;
    }
    if (sample.touchCount == 2) {
        state = InputState::Pinch;
        SendInputEvent(InputEventType::PinchStart);
    }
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
    if (sample.touchCount == 1) {
        state = InputState::Down;
        SendInputEvent(InputEventType::PinchEnd);
        return;
    }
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
    for (char c : json.dump()) {
        text += c;
        if (c == '{' || c == ',') text += '\n';
    }
    engine::Log::Info(text);
}
