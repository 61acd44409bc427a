#pragma once
// ShopCatalog: the currency shop's catalogue (exchange offers in display order, the rewarded-ad
// grant and its cooldown), which also carries the bonus multipliers the game applies from the
// start.
#include <cstdint>
#include <vector>

#include "engine/Resources/ScriptableObject.h"
#include "game/shop/BonusMultipliers.h"
#include "game/shop/PremiumProduct.h"

class ShopCatalog : public engine::ScriptableObject {
public:
    std::vector<PremiumProduct> premiumProduct;
    BonusMultipliers bonusMultipliers;
    int premiumCurrencyForAd = 0;
    int64_t currencyAdInterval = 0;  // seconds of cooldown after an ad grant

    template <class V>
    void Visit(V& v) {
        v("premiumProduct", premiumProduct);
        v("bonusMultipliers", bonusMultipliers);
        v("premiumCurrencyForAd", premiumCurrencyForAd);
        v("currencyAdInterval", currencyAdInterval);
    }

    // The multipliers to apply: a factor of 0 or below (which would erase experience or energy,
    // or make vehicles arrive without pause) is reported and replaced by 1.
    BonusMultipliers CheckedMultipliers() const;
};
