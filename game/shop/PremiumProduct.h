#pragma once
// PremiumProduct: one exchange offer of the currency shop: premium currency paid for money.
#include <string>

struct PremiumProduct {
    int cost = 0;             // premium currency paid
    int icon = 1;             // the offer's picture: a pile of this many coins, drawn in code
    bool showRibbon = false;  // highlight ribbon on its button
    int coinsValue = 0;       // money received

    template <class V>
    void Visit(V& v) {
        v("cost", cost);
        v("icon", icon);
        v("showRibbon", showRibbon);
        v("coinsValue", coinsValue);
    }
};
