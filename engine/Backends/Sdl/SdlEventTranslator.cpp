#include "engine/Backends/Sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>

namespace engine {

// Both sizes are held at 1 or more because MousePixels and the resize branch divide by windowSize,
// and a window can report a zero size.
void SdlEventTranslator::SetSizes(glm::ivec2 window, glm::ivec2 drawable) {
    windowSize = glm::max(window, glm::ivec2(1));
    drawableSize = glm::max(drawable, glm::ivec2(1));
}

// Hands out the lowest free id, growing the list only when every id is taken. With 0 and 1 in use,
// releasing 0 makes the next press 0 again; without that release it would be 2. An id is an index
// into pointerInUse, so entries are marked free but not removed.
int SdlEventTranslator::AcquirePointer() {
    auto free = std::find(pointerInUse.begin(), pointerInUse.end(), false);
    if (free != pointerInUse.end()) {
        *free = true;
        return static_cast<int>(free - pointerInUse.begin());
    }
    pointerInUse.push_back(true);
    return static_cast<int>(pointerInUse.size() - 1);
}

// An id outside the list is ignored, which covers the -1 that mousePointer holds while no button
// is down.
void SdlEventTranslator::ReleasePointer(int id) {
    if (id >= 0 && static_cast<size_t>(id) < pointerInUse.size()) pointerInUse[static_cast<size_t>(id)] = false;
}

// In a 1280x720 window with a 2560x1440 drawable, the point (100, 50) becomes (200, 100).
glm::vec2 SdlEventTranslator::MousePixels(int x, int y) const {
    return {static_cast<float>(x) * static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x),
            static_cast<float>(y) * static_cast<float>(drawableSize.y) / static_cast<float>(windowSize.y)};
}

void SdlEventTranslator::SetPaused(bool value, PlatformEvents& record) {
    if (paused == value) return;
    paused = value;
    PlatformEvent out;
    out.type = PlatformEventType::Pause;
    out.value = value;
    record.Add(out);
}

void SdlEventTranslator::Translate(const SDL_Event& event, PlatformEvents& record) {
    PlatformEvent out;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            mousePosition = MousePixels(event.button.x, event.button.y);
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down == (mousePointer >= 0)) return;  // a second down or a stray up
            out.type = down ? PlatformEventType::PointerDown : PlatformEventType::PointerUp;
            if (down) mousePointer = AcquirePointer();
            out.pointerId = mousePointer;
            out.position = mousePosition;
            out.pressed = down;
            if (!down) {
                ReleasePointer(mousePointer);
                mousePointer = -1;
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            mousePosition = MousePixels(event.motion.x, event.motion.y);
            out.type = PlatformEventType::PointerMove;
            out.pointerId = std::max(mousePointer, 0);
            out.position = mousePosition;
            out.pressed = mousePointer >= 0;
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.type = PlatformEventType::Wheel;
            out.wheel = {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip};
            out.position = mousePosition;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            auto finger = static_cast<int64_t>(event.tfinger.fingerId);
            auto it = fingerPointers.find(finger);
            if (event.type == SDL_FINGERDOWN) {
                if (it != fingerPointers.end()) return;
                it = fingerPointers.emplace(finger, AcquirePointer()).first;
                out.type = PlatformEventType::PointerDown;
            } else {
                if (it == fingerPointers.end()) return;  // began before we listened
                out.type = event.type == SDL_FINGERUP ? PlatformEventType::PointerUp : PlatformEventType::PointerMove;
            }
            out.pointerId = it->second;
            out.position = {event.tfinger.x * static_cast<float>(drawableSize.x),
                            event.tfinger.y * static_cast<float>(drawableSize.y)};
            out.pressed = event.type != SDL_FINGERUP;
            if (event.type == SDL_FINGERUP) {
                ReleasePointer(it->second);
                fingerPointers.erase(it);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = event.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
            out.key = SDL_GetKeyName(event.key.keysym.sym);
            out.repeat = event.key.repeat != 0;
            break;
        case SDL_TEXTINPUT:
            out.type = PlatformEventType::TextInput;
            out.text = event.text.text;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    glm::ivec2 window{event.window.data1, event.window.data2};
                    glm::vec2 scale = glm::vec2(drawableSize) / glm::vec2(windowSize);
                    SetSizes(window, glm::ivec2(glm::vec2(window) * scale + 0.5f));
                    out.type = PlatformEventType::Resize;
                    out.size = drawableSize;
                    break;
                }
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.type = PlatformEventType::Focus;
                    out.value = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, record); return;
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false, record); return;
                default: return;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: SetPaused(true, record); return;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, record); return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: out.type = PlatformEventType::Quit; break;
        default: return;
    }
    record.Add(std::move(out));
}

}  // namespace engine
