#pragma once
// CurrencyPanel: the HUD's money and premium balances. Every change of money, premium currency or
// experience queues a floating popup of the signed amount; popups start at least half a second
// apart, in the order the changes came, so a burst reads as a sequence. The balances themselves
// follow each change at once.
#include <deque>
#include <utility>

#include "game/UI/Currency/CurrencyType.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Text.h"

class CurrencyPanel : public engine::Component {
public:
    static constexpr float PopupInterval = 0.5f;  // seconds between popup starts

    engine::Ref<engine::UI::Text> moneyText;
    engine::Ref<engine::UI::Text> premiumText;
    engine::Template shopView;  // the currency shop; no shop button without it
    engine::Ref<engine::SceneObject> animHolder;
    engine::Template currencyAnimation;  // a CurrencyAnimation

    // Handlers of the balance events: old value, new value.
    void MoneyChanged(int prev, int curr);
    void PremiumChanged(int prev, int curr);
    void ExpChanged(int prev, int curr);

    void PlayAnim(int value, CurrencyType type);
    void OpenShopPanel();

    size_t QueuedPopups() const { return animQueue.size(); }
    static int Change(int prev, int curr);  // curr - prev, held to the int range

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowPopups();

    std::deque<std::pair<int, CurrencyType>> animQueue;
    engine::Subscription moneyChanged;
    engine::Subscription premiumChanged;
    engine::Subscription expChanged;
};
