#pragma once
// SlotGrid: places the active children of its rect in rows of `columns` cells, from the top
// left, each child centred in its cell. Slots come and go with the pool, so it lays out every
// late update.
#include <glm/vec2.hpp>

#include "engine/Scene/Component.h"

class SlotGrid : public engine::Component {
public:
    int columns = 4;
    glm::vec2 cell{100.0f, 100.0f};  // the pitch: a slot and its gap

    void RefreshLayout();

protected:
    void LateUpdate() override { RefreshLayout(); }
};
