/*
 * Shows balances and plays change popups one after another. Balance events update the texts at
 * once and put the signed change in a queue; the ShowPopups coroutine, started in Start, takes
 * entries from its front at a limited pace. The queue is the only link between the two sides.
 */
#include "game/UI/Currency/CurrencyPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/UI/Currency/CurrencyAnimation.h"
#include "engine/Core/Time.h"

void CurrencyPanel::Awake() {
    moneyChanged = Events::MoneyChanged.Subscribe([this](int prev, int curr) { MoneyChanged(prev, curr); });
    premiumChanged = Events::PremiumChanged.Subscribe([this](int prev, int curr) { PremiumChanged(prev, curr); });
    expChanged = Events::ExpChanged.Subscribe([this](int prev, int curr) { ExpChanged(prev, curr); });
}

// The handlers capture this, so the subscriptions are dropped before the panel goes away.
void CurrencyPanel::OnDestroy() {
    moneyChanged.Reset();
    premiumChanged.Reset();
    expChanged.Reset();
}

void CurrencyPanel::Start() {
    // The events report only changes, so the first balances are read from the save.
    const SaveData& save = GameState::saveData();
    if (moneyText) moneyText->SetText(std::to_string(save.money));
    if (premiumText) premiumText->SetText(std::to_string(save.premiumMoney));
    StartCoroutine(ShowPopups());
}

int CurrencyPanel::Change(int prev, int curr) {
    // Balances span the whole int range, so their difference may not fit in one.
    const int64_t change = static_cast<int64_t>(curr) - prev;
    // From -2000000000 to 2000000000 the change is 4000000000, which is held at 2147483647.
    return static_cast<int>(std::clamp<int64_t>(change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CurrencyPanel::MoneyChanged(int prev, int curr) {
    if (moneyText) moneyText->SetText(std::to_string(curr));
    PlayAnim(Change(prev, curr), CurrencyType::Money);
}

void CurrencyPanel::PremiumChanged(int prev, int curr) {
    if (premiumText) premiumText->SetText(std::to_string(curr));
    PlayAnim(Change(prev, curr), CurrencyType::Premium);
}

void CurrencyPanel::ExpChanged(int prev, int curr) { PlayAnim(Change(prev, curr), CurrencyType::XP); }

void CurrencyPanel::PlayAnim(int value, CurrencyType type) { animQueue.emplace_back(value, type); }

void CurrencyPanel::OpenShopPanel() {
    if (shopView.IsValid()) engine::Instantiate(shopView);
}

engine::Routine CurrencyPanel::ShowPopups() {
    while (true) {
        while (animQueue.empty()) co_await engine::NextFrame{};
        // Copied out, not referenced, because pop_front destroys the entry.
        const auto [value, type] = animQueue.front();
        animQueue.pop_front();
        // The entry is already off the queue, so without a template the queue still drains at the
        // same pace.
        if (currencyAnimation.IsValid()) {
            if (auto* popup = engine::Instantiate<CurrencyAnimation>(currencyAnimation, animHolder.get()))
                popup->Init(value, type);
        }
        float left = PopupInterval;
        // Waits at least one frame and ends once the time left is below zero: with frames of 0.2 s
        // it goes 0.3, 0.1, -0.1, so the next popup can start after 0.6 s.
        do {
            co_await engine::NextFrame{};
            left -= engine::Time::deltaTime();
        } while (left >= 0.0f);
    }
}
