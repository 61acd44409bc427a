#include "engine/Backends/Sdl/PointerKeyState.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Keys are stored and compared in lower case, so a down for "A" and an up for "a" meet as one key.
// The unsigned char matters because tolower is undefined for negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void PointerKeyState::Translate(const PlatformEvents& events, int screenHeight, FrameInput& frame) {
    BeginFrame();
    for (const PlatformEvent& e : events.events) Apply(e, static_cast<float>(screenHeight), frame);
    FillPointers(frame);
    FillKeys(events, frame);
}

void PointerKeyState::BeginFrame() {
    // Last frame's releases are over; last frame's presses are held now.
    for (auto it = pointers.begin(); it != pointers.end();) {
        // A pointer pressed and released within one frame has both flags set and was reported as
        // Began. It stays for one more frame with began cleared, is reported as Ended, and is
        // erased here the frame after.
        if (it->second.released && !it->second.began) {
            it = pointers.erase(it);
            continue;
        }
        it->second.began = false;
        it->second.previous = it->second.position;
        ++it;
    }
    // Names still waiting here were pressed and released in the frame just reported, so their one
    // held frame is over.
    for (const std::string& key : keysReleasing) keysHeld.erase(key);
    keysReleasing.clear();
}

void PointerKeyState::Apply(const PlatformEvent& e, float screenHeight, FrameInput& frame) {
    glm::vec2 at{e.position.x, screenHeight - e.position.y};
    switch (e.type) {
        case PlatformEventType::PointerDown: {
            Pointer& p = pointers[e.pointerId];
            p = Pointer{at, at, true, false};
            break;
        }
        case PlatformEventType::PointerMove: {
            if (e.pointerId == 0) mouse = at;
            auto it = pointers.find(e.pointerId);
            if (it != pointers.end() && !it->second.released) it->second.position = at;
            break;
        }
        case PlatformEventType::PointerUp: {
            auto it = pointers.find(e.pointerId);
            if (it == pointers.end()) break;
            it->second.position = at;
            it->second.released = true;
            break;
        }
        case PlatformEventType::Wheel: frame.input.mouseWheel += e.wheel.y; break;
        case PlatformEventType::KeyDown:
            if (!e.repeat) keysHeld.insert(Lower(e.key));
            break;
        case PlatformEventType::KeyUp: keysReleasing.insert(Lower(e.key)); break;
        case PlatformEventType::Pause: frame.paused = e.value; break;
        case PlatformEventType::Focus: frame.focused = e.value; break;
        case PlatformEventType::Quit: frame.quit = true; break;
        case PlatformEventType::Resize:     // the back end reads the drawable size itself
        case PlatformEventType::TextInput:  // keys carry the typing
            break;
    }
}

void PointerKeyState::FillPointers(FrameInput& frame) {
    for (auto& [id, p] : pointers) {
        Touch t;
        t.fingerId = id;
        t.position = p.position;
        t.deltaPosition = p.position - p.previous;
        // Began is tested before released so that a tap within one frame shows its start first and
        // its end in the next.
        if (p.began) t.phase = TouchPhase::Began;
        else if (p.released) t.phase = TouchPhase::Ended;
        else t.phase = t.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
        frame.input.touches.push_back(t);
        if (id == 0) {
            mouse = p.position;
            frame.input.mouseButtons[0] = t.phase != TouchPhase::Ended;
        }
    }
    frame.input.mousePosition = mouse;
}

void PointerKeyState::FillKeys(const PlatformEvents& events, FrameInput& frame) {
    frame.input.keysHeld.assign(keysHeld.begin(), keysHeld.end());
    // A key released in a later frame than its press is up now; one pressed this frame stays.
    for (auto it = keysReleasing.begin(); it != keysReleasing.end();) {
        bool pressedNow = std::any_of(events.events.begin(), events.events.end(), [&](const PlatformEvent& e) {
            return e.type == PlatformEventType::KeyDown && Lower(e.key) == *it;
        });
        if (pressedNow) {
            ++it;
            continue;
        }
        std::erase(frame.input.keysHeld, *it);
        keysHeld.erase(*it);
        it = keysReleasing.erase(it);
    }
}

}  // namespace engine
