#pragma once
// InputSystem: the game's gesture recogniser.
//
// Each frame it reads the touches (or the mouse where there is no touch screen), runs a
// four-state machine and raises InputEvent once per gesture step with one shared record. It only
// reports whether the pointer is over the UI; each listener decides what that means for it.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/UI/EventSystem.h"

enum class InputEventType {
    PointerDown = 0,  // a press began
    PointerUp = 1,    // the press ended
    Tap = 2,          // released within MaxTapTime, from Down
    HoldStart = 3,    // still pressed after MinHoldTime, in Down
    HoldEnd = 4,      // released while holding
    DragStart = 5,    // left the dead zone
    Drag = 6,         // every frame in Drag
    DragEnd = 7,      // released in Drag
    PinchStart = 8,   // a second touch in Down or Drag
    Pinch = 9,        // every frame in Pinch
    PinchEnd = 10,    // back to one touch (or none)
};

enum class InputState { Idle = 0, Down = 1, Drag = 2, Pinch = 3 };

// The one shared gesture record. Screen positions are pixels from the bottom-left corner,
// normalized positions are divided by the screen size. Keep a Copy() past the callback.
struct InputEventData {
    InputEventType type = InputEventType::PointerDown;
    InputState inputState = InputState::Idle;
    glm::vec2 inputStartPoint{0.0f};
    glm::vec2 prevScreenPosition{0.0f};
    glm::vec2 prevSecondScreenPosition{0.0f};
    glm::vec2 screenPosition{0.0f};
    glm::vec2 secondScreenPos{0.0f};
    glm::vec2 prevNormalizedPosition{0.0f};
    glm::vec2 prevSecondNormalizedPosition{0.0f};
    glm::vec2 normalizedPos{0.0f};
    glm::vec2 secondNormalizedPos{0.0f};
    glm::vec2 dragDelta{0.0f};  // normalized units, set in Drag only
    float pinchDelta = 0;       // set in Pinch only; positive when the fingers close
    int touchCount = 0;
    bool isHolding = false;
    bool isOverUI = false;
    bool startedOverUI = false;
    bool wasDragging = false;

    InputEventData Copy() const { return *this; }
};

// What one frame of raw input says, already reduced to the first two pointers.
struct PointerSample {
    bool pressed = false;    // the first pointer went down this frame
    bool released = false;   // the first pointer went up this frame
    bool cancelled = false;  // the system took the touch away (no tap)
    glm::vec2 position{0.0f};
    glm::vec2 secondPosition{0.0f};
    int touchCount = 0;
};

class InputSystem : public engine::Component {
public:
    static constexpr float DeadZone = 0.004f;   // normalized screen units
    static constexpr float MaxTapTime = 0.4f;   // seconds, unscaled
    static constexpr float MinHoldTime = 0.5f;  // seconds, unscaled

    static engine::Signal<const InputEventData&>& InputEvent();

    // One frame of the machine: raw sample, unscaled time now, screen size in pixels.
    void ProcessFrame(const PointerSample& sample, float now, glm::vec2 screenSize);
    void SetOverUI(bool over) { eventData.isOverUI = over; }

    bool IsPointerOverUI();  // the scene's event system has a UI element under the pointer

    // The raw read of this frame: touches where there are any, else the mouse.
    static PointerSample ReadPointer(glm::vec2 screenSize);

    InputState State() const { return state; }
    const InputEventData& EventData() const { return eventData; }

    static void PrintEventData(const InputEventData& data);  // debugging aid: the record as JSON

protected:
    void Update() override;

private:
    void SendInputEvent(InputEventType type);
    void ShiftPositions(const PointerSample& sample, glm::vec2 screenSize);
    void StepIdle(const PointerSample& sample, float now);
    void StepDown(const PointerSample& sample, float now, glm::vec2 screenSize);
    void StepDrag(const PointerSample& sample);
    void StepPinch(const PointerSample& sample);
    void EndPress(bool allowTap, float now);

    InputState state = InputState::Idle;
    InputEventData eventData;
    std::vector<engine::UI::UiRaycastHit> raycastResults;  // reused every frame
    float pointerDownTime = 0;
};
