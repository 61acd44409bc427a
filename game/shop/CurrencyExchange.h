#pragma once
// CurrencyExchange: premium currency into money at a catalogue offer.
#include "game/shop/PremiumProduct.h"

class CurrencyExchange {
public:
    // Pays the offer's cost and adds its money; false and no change when premium is short.
    static bool BuyPremiumProduct(const PremiumProduct& product);
};
