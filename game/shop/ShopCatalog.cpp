/*
 * Hands out the bonus multipliers with unusable factors replaced by 1. The work is done on a copy,
 * so the catalogue keeps its loaded values, and queueLimit passes through unchanged.
 */
#include "game/shop/ShopCatalog.h"

#include <string>

#include "engine/Core/Log.h"

namespace {

void Check(const ShopCatalog& catalog, const char* field, float& value) {
    // Written as a test for above 0 so that NaN, which fails every comparison, is also replaced.
    if (value > 0.0f) return;
    engine::Log::Warning("SHOP: " + catalog.name + ": bonusMultipliers." + field + " is " + std::to_string(value) +
                         ", not above 0; using 1");
    value = 1.0f;
}

}  // namespace

BonusMultipliers ShopCatalog::CheckedMultipliers() const {
    BonusMultipliers checked = bonusMultipliers;
    Check(*this, "expMultiplier", checked.expMultiplier);
    Check(*this, "energyMultiplier", checked.energyMultiplier);
    Check(*this, "queueSpeedMultiplier", checked.queueSpeedMultiplier);
    return checked;
}
