#pragma once
// PlatformEvents: one frame's window events as plain data. The SDL platform fills it; the
// PointerKeyState folds it into the frame's engine::InputRecord. Positions are drawable pixels
// with (0, 0) at the top left. A mouse counts as pointer 0; touches get the lowest free ids, so
// one finger on a phone and the mouse on a desktop look the same.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class PlatformEventType {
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

struct PlatformEvent {
    PlatformEventType type = PlatformEventType::Quit;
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

struct PlatformEvents {
    std::vector<PlatformEvent> events;  // in arrival order
    bool quitRequested = false;      // a Quit event arrived

    void Clear() { events.clear(); quitRequested = false; }
    void Add(PlatformEvent event) {
        if (event.type == PlatformEventType::Quit) quitRequested = true;
        events.push_back(std::move(event));
    }
};

}  // namespace engine
