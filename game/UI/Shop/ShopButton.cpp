#include "game/UI/Shop/ShopButton.h"

#include <string>

#include "game/analytics/EventAnalytics.h"
#include "game/UI/GeneratedPictures.h"
#include "game/shop/CurrencyExchange.h"

void ShopButton::Initialize(const PremiumProduct& premium) {
    premiumProduct = premium;
    if (icon) {
        icon->sprite = GeneratedPictures::CoinPile(premium.icon);
        icon->SetVerticesDirty();
    }
    if (valueText) valueText->SetText("x" + std::to_string(premium.coinsValue));
    if (coinsPriceText) coinsPriceText->SetText(std::to_string(premium.cost));
    if (ribbon) ribbon->SetActive(premium.showRibbon);
}

void ShopButton::Buy() {
    // Counted only when money was bought: a press without enough premium buys nothing.
    if (CurrencyExchange::BuyPremiumProduct(premiumProduct)) EventAnalytics::MoneyBought(premiumProduct.coinsValue);
}
