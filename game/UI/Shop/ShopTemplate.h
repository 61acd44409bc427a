#pragma once
// ShopTemplate: the currency shop screen (exchange offers and the free premium currency for a
// rewarded ad). The HUD's shop button opens it; the building and tool screens can open the same
// template when the player's money is short.
#include <memory>

#include "game/shop/ShopCatalog.h"
#include "engine/Scene/Template.h"

class ShopTemplate {
public:
    static constexpr const char* Name = "ShopView";
    static constexpr const char* ButtonName = "ShopButton";

    // The screen over the catalogue; null takes the content's "ShopCatalog".
    static engine::Template Shop(std::shared_ptr<const ShopCatalog> catalog = nullptr);
    static engine::Template OfferButton();  // one exchange offer
};
