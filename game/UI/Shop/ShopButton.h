#pragma once
// ShopButton: one exchange offer's button on the currency shop.
#include "game/shop/PremiumProduct.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class ShopButton : public engine::Component {
public:
    engine::Ref<engine::UI::Image> icon;
    engine::Ref<engine::UI::Text> valueText;       // money received, "x{0}"
    engine::Ref<engine::UI::Text> coinsPriceText;  // premium price
    engine::Ref<engine::SceneObject> ribbon;

    void Initialize(const PremiumProduct& premium);
    void Buy();  // the exchange; "Money_bought" only when it went through
    const PremiumProduct& Product() const { return premiumProduct; }

private:
    PremiumProduct premiumProduct;
};
