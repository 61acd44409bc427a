#pragma once
// WarehouseTemplate: the layout of the warehouse, prison and transport screen: the shown store on
// the left half of the screen, the transport on the right half (the drop rule reads the halves).
// The opener sets WarehouseView::showPrison right after instantiating it.
#include "engine/Scene/Template.h"

class WarehouseTemplate {
public:
    static constexpr const char* Name = "WarehouseView";
    static constexpr int StoreColumns = 4;     // 12 places in three rows
    static constexpr int TransportColumns = 4; // 8 places in two rows
    static constexpr float SlotPitch = 190.0f;

    static engine::Template View();
    static engine::Template Slot();  // one WarehouseSlotUI
};
