#pragma once
// AdButton: the shop's free premium currency. Watching a rewarded ad grants
// premiumCurrencyForAd, then the grant cools down for currencyAdInterval seconds; the end of
// the cooldown is saved, so it runs on while the game is closed. Usable only while an ad is
// loaded.
#include <memory>

#include "game/shop/ShopCatalog.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

class AdButton : public engine::Component {
public:
    std::shared_ptr<const ShopCatalog> shopCatalog;
    engine::Ref<engine::UI::Button> getButton;
    engine::Ref<engine::SceneObject> waitPanel;
    engine::Ref<engine::UI::Text> amount;
    engine::Ref<engine::UI::Text> timeText;

    void RefreshButtons();
    void ButtonClicked();
    void RewardWatched();       // the reward, while the button lives
    static void GrantReward(const ShopCatalog& catalog);  // the reward's rule

protected:
    void Start() override;
    void Update() override;

private:
    bool prevCanGet = false;
};
