#pragma once
// InputEventRecord: one frame's input as plain data. The platform back end (SDL, or a script when
// headless) fills it; the engine's input and UI layers read it. Positions are drawable pixels
// with (0, 0) at the top left. A mouse counts as pointer 0; touches get the lowest free ids, so
// one finger on a phone and the mouse on a desktop look the same.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class InputEventType {
    PointerDown,   // pointerId, position
    PointerMove,   // pointerId, position; pressed tells a drag from a hover
    PointerUp,     // pointerId, position
    Wheel,         // wheel (x right, y away from the user), position of the mouse
    KeyDown,       // key (a name such as "Escape", "Return", "A"), repeat
    KeyUp,         // key
    TextInput,     // text (UTF-8)
    Resize,        // size (drawable pixels)
    Pause,         // value: true when the app goes to the background
    Focus,         // value: true when the window gains focus
    Quit,
};

struct InputEvent {
    InputEventType type = InputEventType::Quit;
    int pointerId = 0;
    glm::vec2 position{0.0f};
    bool pressed = false;
    glm::vec2 wheel{0.0f};
    std::string key;
    bool repeat = false;
    std::string text;
    glm::ivec2 size{0};
    bool value = false;
};

struct InputEventRecord {
    std::vector<InputEvent> events;  // in arrival order
    bool quitRequested = false;      // a Quit event arrived

    void Clear() { events.clear(); quitRequested = false; }
    void Add(InputEvent event) {
        if (event.type == InputEventType::Quit) quitRequested = true;
        events.push_back(std::move(event));
    }
};

}  // namespace engine
