#pragma once
// The frame function: one frame of the whole engine, phase by phase (see Frame.cpp).
#include "engine/Backends/Backend.h"

namespace engine {

class Frame {
public:
    // Runs one frame. Returns false once the program should stop (Application::Quit or the
    // platform asked to quit).
    static bool Run(Backend& backend);
    static void Shutdown();  // quit hooks, then every object destroyed with its hooks
};

}  // namespace engine
