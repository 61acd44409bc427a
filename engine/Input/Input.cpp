/*
 * Answers input queries from two records in the current Context, this frame's and the one before.
 * Presses and releases are differences between them, so SetFrame has to run once per frame: if it
 * is skipped, the same press is reported again.
 */
#include "engine/Input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/Core/Context.h"

namespace engine {

namespace {
struct InputState {
    InputRecord current;
    InputRecord previous;
};
InputState& State() { return Context::Current().Get<InputState>(); }

bool Held(const InputRecord& r, const std::string& key) {
    return std::find(r.keysHeld.begin(), r.keysHeld.end(), key) != r.keysHeld.end();
}
// Guards the index into the three-element mouseButtons array.
bool ValidButton(int button) { return button >= 0 && button < 3; }
}  // namespace

int Input::touchCount() { return static_cast<int>(State().current.touches.size()); }

Touch Input::GetTouch(int index) {
    auto& t = State().current.touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}

// Refers to the stored record, so the contents change at the next SetFrame; copy them to keep
// them.
const std::vector<Touch>& Input::touches() { return State().current.touches; }
glm::vec2 Input::mousePosition() { return State().current.mousePosition; }

bool Input::GetMouseButton(int button) { return ValidButton(button) && State().current.mouseButtons[button]; }

bool Input::GetMouseButtonDown(int button) {
    InputState& s = State();
    // For the frames up, down, down this is true on the second only.
    return ValidButton(button) && s.current.mouseButtons[button] && !s.previous.mouseButtons[button];
}

bool Input::GetMouseButtonUp(int button) {
    InputState& s = State();
    return ValidButton(button) && !s.current.mouseButtons[button] && s.previous.mouseButtons[button];
}

float Input::mouseScrollDelta() { return State().current.mouseWheel; }
glm::vec3 Input::acceleration() { return State().current.acceleration; }

bool Input::GetKey(const std::string& name) { return Held(State().current, KeyName(name)); }

bool Input::GetKeyDown(const std::string& name) {
    InputState& s = State();
    std::string key = KeyName(name);
    return Held(s.current, key) && !Held(s.previous, key);
}

bool Input::GetKeyUp(const std::string& name) {
    InputState& s = State();
    std::string key = KeyName(name);
    return !Held(s.current, key) && Held(s.previous, key);
}

void Input::SetFrame(const InputRecord& record) {
    InputState& s = State();
    // The old record has to move to previous before the new one takes its place.
    s.previous = std::move(s.current);
    s.current = record;
    // Held compares exact strings, so stored names need the same lower-case form that the queries
    // use.
    for (auto& key : s.current.keysHeld) key = KeyName(key);
}

std::string Input::KeyName(const std::string& name) {
    std::string out = name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace engine
