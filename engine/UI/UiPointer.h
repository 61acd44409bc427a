#pragma once
// UiPointer: the engine's pointer this frame as the UI sees it: the first touch when there is
// one, else the left mouse button. Input positions are already bottom-left, y up, as UI space.
#include "engine/UI/EventSystem.h"

namespace engine::UI {

class UiPointer {
public:
    static PointerSample Sample();
};

}  // namespace engine::UI
