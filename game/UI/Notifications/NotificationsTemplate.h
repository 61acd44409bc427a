#pragma once
// The toast canvas: a root canvas of its own, always active and drawn above every view, holding
// the toast service and its panel. Views never parent it, so opening or closing one never cuts
// a toast's tween. The main scene instantiates it once.
#include "engine/Scene/Template.h"

class NotificationsTemplate {
public:
    static constexpr const char* Name = "Notifications";
    static constexpr int SortingOrder = 1000;  // above every view canvas

    // Panel placement, as the anchored y below the top edge of the screen.
    static constexpr float HiddenY = 160.0f;  // wholly above the screen
    static constexpr float ShownY = -20.0f;  // a thin band along the top, above popup titles

    static engine::Template Make();
};
