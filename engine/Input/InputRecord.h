#pragma once
// InputRecord: what the back end saw during one frame, in screen pixels with the origin at the
// bottom left. The back end fills one per frame; Input reads it.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the finger's previous frame
};

struct InputRecord {
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    bool mouseButtons[3] = {false, false, false};  // held: left, right, middle
    float mouseWheel = 0.0f;                        // scroll this frame, + is away from the user
    std::vector<std::string> keysHeld;              // key names, lower case ("escape", "a", "f1")
    glm::vec3 acceleration{0.0f};                   // the device's accelerometer in g; zero without one
};

}  // namespace engine
