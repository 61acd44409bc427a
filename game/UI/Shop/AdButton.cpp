#include "game/UI/Shop/AdButton.h"

#include <string>

#include "game/ADS/AdsController.h"
#include "game/GameState/GameState.h"
#include "game/Utility/TimeUtility.h"
#include "game/analytics/EventAnalytics.h"

namespace {

int64_t CooldownEnd() { return GameState::saveData().nextCurrencyAdTimestamp; }

void SetInteractable(const engine::Ref<engine::UI::Button>& button) {
    if (button) button->SetInteractable(AdsController::IsRewardedLoaded());
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void AdButton::Start() {
    if (amount) amount->SetText("x" + std::to_string(shopCatalog ? shopCatalog->premiumCurrencyForAd : 0));
    RefreshButtons();
}

void AdButton::RefreshButtons() {
    const bool canGet = CooldownEnd() < TimeUtility::Now();
    if (getButton) SetShown(engine::Ref<engine::SceneObject>(&getButton->sceneObject()), canGet);
    SetShown(waitPanel, !canGet);
    SetInteractable(getButton);
}

void AdButton::Update() {
    const int64_t now = TimeUtility::Now();
    const int64_t end = CooldownEnd();
    if (end >= now) {
        if (timeText) timeText->SetText(TimeUtility::FormatTimeWithLetters(end - now));  // as every countdown
    } else if (!prevCanGet) {
        RefreshButtons();  // the cooldown has just ended
    }
    SetInteractable(getButton);
    prevCanGet = end < now;
}

void AdButton::ButtonClicked() {
    if (!AdsController::IsRewardedLoaded() || !shopCatalog) return;
    engine::Ref<AdButton> self = this;
    // The grant is the player's even when the shop is gone by the time the reward arrives.
    AdsController::ShowRewardedAd(
        [self, catalog = shopCatalog] {
            if (self) self->RewardWatched();
            else GrantReward(*catalog);
        },
        nullptr);
}

void AdButton::RewardWatched() {
    if (shopCatalog) GrantReward(*shopCatalog);
    RefreshButtons();
}

void AdButton::GrantReward(const ShopCatalog& catalog) {
    GameState::AddPremiumMoney(catalog.premiumCurrencyForAd);
    GameState::saveData().nextCurrencyAdTimestamp =
        TimeUtility::AddSeconds(TimeUtility::Now(), static_cast<float>(catalog.currencyAdInterval));
    EventAnalytics::PremiumForAd();
}
