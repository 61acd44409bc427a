#pragma once
// CurrencyTemplate: the HUD's currency panel (money and premium currency; a tap on it opens the
// shop when there is one) and the popup of one balance change, which floats up from under the
// panel and fades.
#include "engine/Scene/Template.h"
#include "engine/UI/UiBuilder.h"

class CurrencyPanel;

class CurrencyTemplate {
public:
    static constexpr float PopupSeconds = 1.2f;  // how long one popup floats

    // The panel on the HUD, below its date and level panels; shop may be an invalid template.
    static CurrencyPanel& Build(const engine::UI::UiBuilder& hud, const engine::Template& shop);
    static engine::Template Popup();
};
