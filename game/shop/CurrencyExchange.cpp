/*
 * Refuses a negative cost before touching any balance, and adds money only after the premium was
 * taken.
 */
#include "game/shop/CurrencyExchange.h"

#include "game/GameState/GameState.h"

bool CurrencyExchange::BuyPremiumProduct(const PremiumProduct& product) {
    if (product.cost < 0 || !GameState::RemovePremium(product.cost)) return false;
    GameState::AddMoney(product.coinsValue);
    return true;
}
