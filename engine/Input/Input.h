#pragma once
// Input: this frame's touches, mouse and keys. "Down"/"Up" compare with the previous frame.
#include <string>
#include <vector>

#include "engine/Input/InputRecord.h"

namespace engine {

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // a default Touch when out of range
    static const std::vector<Touch>& touches();

    static glm::vec2 mousePosition();
    static bool GetMouseButton(int button);      // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButtonUp(int button);    // released this frame
    static float mouseScrollDelta();
    static glm::vec3 acceleration();  // in g; zero where the device has no accelerometer

    static bool GetKey(const std::string& name);  // names are case-insensitive
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);

    static void SetFrame(const InputRecord& record);  // for the frame loop
    static std::string KeyName(const std::string& name);  // the canonical (lower case) form
};

}  // namespace engine
