#pragma once
// ShopCatalog: the currency shop's catalogue, which also carries the bonus multipliers in effect.
#include "engine/Resources/ScriptableObject.h"
#include "game/shop/BonusMultipliers.h"

class ShopCatalog : public engine::ScriptableObject {
public:
    BonusMultipliers bonusMultipliers;

    template <class V>
    void Visit(V& v) {
        v("bonusMultipliers", bonusMultipliers);
    }
};
