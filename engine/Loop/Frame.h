#pragma once
// The frame function: one frame of the whole engine, phase by phase (see Frame.cpp).
#include "engine/Input/ScriptedInput.h"
#include "engine/Platform/Backend.h"

namespace engine {

class Frame {
public:
    // Runs one frame. Returns false once the program should stop (Application::Quit or the
    // platform asked to quit).
    static bool Run(Backend& backend);
    static void Shutdown();  // quit hooks, then every object destroyed with its hooks
    // Automation input; each frame plays one queued frame on top of the platform's input.
    static ScriptedInput& Scripted();
};

}  // namespace engine
